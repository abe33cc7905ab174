# The level editor (seekpix --editor): its scene, copied unchanged to the streaming-assets folder's Scenes/,
# and its two object templates (a placed item; an item-list button) in a bundle of their own under the
# template paths of core/paths/PathConfig.h.
set(editor_scene_source ${CMAKE_CURRENT_LIST_DIR}/LevelEditor.json)
set(editor_scene_output ${SEEKPIX_STREAMING_ASSETS_DIR}/Scenes/LevelEditor.json)
add_custom_command(OUTPUT ${editor_scene_output}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${editor_scene_source} ${editor_scene_output}
  DEPENDS ${editor_scene_source}
  COMMENT "Copying the level editor scene"
  VERBATIM)
seekpix_content_outputs(${editor_scene_output})

set(editor_listing_text "")
foreach(template EditorItem EditorItemButton)
  string(APPEND editor_listing_text
    "Assets/GameRes/Templates/Editor/${template}.template\ttemplate\t${CMAKE_CURRENT_LIST_DIR}/${template}.template\teditor.ab\t\n")
endforeach()
set(editor_listing ${SEEKPIX_STAGING_DIR}/editor.listing)
file(CONFIGURE OUTPUT ${editor_listing} CONTENT "${editor_listing_text}")
seekpix_content_outputs(${CMAKE_CURRENT_LIST_DIR}/EditorItem.template ${CMAKE_CURRENT_LIST_DIR}/EditorItemButton.template)
seekpix_content_listing(${editor_listing})
