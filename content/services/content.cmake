# Service settings: the ad service's app and unit ids, the attribution key and the local test ad network's
# behaviour, read by the service stand-ins from the streaming-assets folder (a services.json in the data
# folder takes its place). It stays a plain file beside the bundles: the services read it before any bundle
# is open, and a player's own copy replaces it whole.
set(services_settings_out ${SEEKPIX_STREAMING_ASSETS_DIR}/services.json)
add_custom_command(OUTPUT ${services_settings_out}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/services.json ${services_settings_out}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/services.json
  COMMENT "Copying the service settings")
seekpix_content_outputs(${services_settings_out})
