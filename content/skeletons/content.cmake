# Skeleton descriptions: read by the game at run time as text assets, all in one bundle, with the images
# their image parts name (drawn by seekpix_artgen skeletons; the content check finds every named image
# packed). Asset paths: skeletons/<file> and skeletons/art/<image>.png; bundle: skeletons.ab; no
# dependencies.
set(skeleton_art_dir ${SEEKPIX_STAGING_DIR}/skeleton-art)
set(skeleton_images intro_badge intro_halo intro_rays intro_shine intro_lens sparkle sparkle_small hand ripple
  tap_ring tap_rays curtain_top curtain_bottom mascot mascot_eye spotlight dot)
set(skeleton_art "")
foreach(image IN LISTS skeleton_images)
  list(APPEND skeleton_art ${skeleton_art_dir}/${image}.png)
endforeach()
add_custom_command(OUTPUT ${skeleton_art}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:seekpix_artgen> skeletons
          --out ${skeleton_art_dir}
  DEPENDS seekpix_artgen
  COMMENT "Drawing the skeletal animations' images"
  VERBATIM)
seekpix_content_outputs(${skeleton_art})

file(GLOB skeleton_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
list(SORT skeleton_sources)
set(skeleton_listing_text "")
foreach(source IN LISTS skeleton_sources)
  get_filename_component(skeleton_file ${source} NAME)
  string(APPEND skeleton_listing_text "skeletons/${skeleton_file}\ttext\t${source}\tskeletons.ab\t\n")
endforeach()
foreach(image IN LISTS skeleton_art)
  get_filename_component(image_file ${image} NAME)
  string(APPEND skeleton_listing_text "skeletons/art/${image_file}\ttexture\t${image}\tskeletons.ab\t\n")
endforeach()
set(skeleton_listing ${SEEKPIX_STAGING_DIR}/skeletons.listing)
# Written only when its text changes, so an unchanged set of skeletons does not repack the bundles.
file(CONFIGURE OUTPUT ${skeleton_listing} CONTENT "${skeleton_listing_text}" @ONLY)
seekpix_content_listing(${skeleton_listing})
