# The content check, after packing: the rules between tables, placements, pictures, packed assets, UI
# packages and credits that no single piece sees whole (tools/contentcheck). A broken rule fails the build
# naming the file and row at fault.
get_property(check_listings GLOBAL PROPERTY SEEKPIX_CONTENT_LISTINGS)
get_property(check_inputs GLOBAL PROPERTY SEEKPIX_CONTENT_OUTPUTS)
file(GLOB check_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/tables/*.csv ${CMAKE_SOURCE_DIR}/content/ui/*/*.json
  ${CMAKE_SOURCE_DIR}/content/art/*.csv)
set(check_stamp ${SEEKPIX_STAGING_DIR}/content-check.stamp)
add_custom_command(OUTPUT ${check_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:seekpix_contentcheck>
          --tables ${CMAKE_SOURCE_DIR}/content/tables --ui ${CMAKE_SOURCE_DIR}/content/ui
          --art ${CMAKE_SOURCE_DIR}/content/art --credits ${CMAKE_SOURCE_DIR}/content/CREDITS.md
          --stamp ${check_stamp} ${check_listings}
  DEPENDS seekpix_contentcheck ${check_inputs} ${check_sources} ${CMAKE_SOURCE_DIR}/content/CREDITS.md
  COMMENT "Checking the content"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY SEEKPIX_CONTENT_PACKED ${check_stamp})
