# The story's media: the pictures that StoryConfig's lines name (pictures.csv: a photo each, cropped square)
# under the sprite path pattern, and the video "story_intro" under the story video pattern: an 8 s pan and
# zoom across the pictures, encoded at build time. One bundle.
set(story_dir ${SEEKPIX_STAGING_DIR}/story)
set(artgen ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:seekpix_artgen>)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pictures.csv)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/pictures.csv story_rows)
list(POP_FRONT story_rows)
set(story_pictures "")
set(story_listing_text "")
foreach(row IN LISTS story_rows)
  string(REPLACE "," ";" cells "${row}")
  list(GET cells 0 name)
  list(GET cells 1 photo)
  set(out ${story_dir}/${name}.jpg)
  add_custom_command(OUTPUT ${out}
    COMMAND ${artgen} story --photo ${photo} --out ${out}
    DEPENDS seekpix_artgen ${photo}
    COMMENT "Drawing the story picture ${name}"
    VERBATIM)
  list(APPEND story_pictures ${out})
  string(APPEND story_listing_text "Assets/GameRes/Sprites/${name}.png\ttexture\t${out}\tstory.ab\t\n")
endforeach()
list(JOIN story_pictures "," story_picture_list)
set(video ${story_dir}/story_intro.mp4)
add_custom_command(OUTPUT ${video}
  COMMAND ${artgen} video --pictures ${story_picture_list} --seconds 8 --out ${video}
  DEPENDS seekpix_artgen ${story_pictures}
  COMMENT "Encoding the story video"
  VERBATIM)
string(APPEND story_listing_text "Assets/GameRes/Video/story_intro.mp4\tvideo\t${video}\tstory.ab\t\n")
# The video decode benchmark measures the shipped clip.
add_custom_target(seekpix_story_video DEPENDS ${video})
set(SEEKPIX_STORY_VIDEO ${video} CACHE INTERNAL "The story video in the build tree")
set(story_listing ${story_dir}/story.listing)
file(CONFIGURE OUTPUT ${story_listing} CONTENT "${story_listing_text}")
seekpix_content_outputs(${story_pictures} ${video})
seekpix_content_listing(${story_listing})
