# The game's three engine scenes (login, main, game), as scene descriptions the engine reads from the
# streaming-assets folder's Scenes/ at load time; they are copied there unchanged.
set(scene_outputs "")
foreach(scene Login Main Game)
  set(source ${CMAKE_CURRENT_LIST_DIR}/${scene}.json)
  set(output ${SEEKPIX_STREAMING_ASSETS_DIR}/Scenes/${scene}.json)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source}
    COMMENT "Copying the ${scene} scene"
    VERBATIM)
  list(APPEND scene_outputs ${output})
endforeach()
seekpix_content_outputs(${scene_outputs})
