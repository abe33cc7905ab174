# Skeleton descriptions: read by the game at run time as text assets, all in one bundle.
# Asset path: skeletons/<file>; bundle: skeletons.ab; no dependencies.
file(GLOB skeleton_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
list(SORT skeleton_sources)
set(skeleton_listing_text "")
foreach(source IN LISTS skeleton_sources)
  get_filename_component(skeleton_file ${source} NAME)
  string(APPEND skeleton_listing_text "skeletons/${skeleton_file}\ttext\t${source}\tskeletons.ab\t\n")
endforeach()
set(skeleton_listing ${SEEKPIX_STAGING_DIR}/skeletons.listing)
# Written only when its text changes, so an unchanged set of skeletons does not repack the bundles.
file(CONFIGURE OUTPUT ${skeleton_listing} CONTENT "${skeleton_listing_text}" @ONLY)
seekpix_content_listing(${skeleton_listing})
