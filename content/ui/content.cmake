# The UI art: every image of the UI packages and the completion effect's particles, drawn as vectors by
# seekpix_artgen into one folder. The UI compiler takes the images that a package source names and its own
# folder lacks from here; the particles are sprites of their own.
set(SEEKPIX_UI_ART_DIR ${SEEKPIX_STAGING_DIR}/ui-art)
set(SEEKPIX_UI_ART_STAMP ${SEEKPIX_UI_ART_DIR}/ui-art.stamp)
set(particle_sprites ${SEEKPIX_UI_ART_DIR}/particle_star.png ${SEEKPIX_UI_ART_DIR}/particle_confetti.png)
add_custom_command(OUTPUT ${SEEKPIX_UI_ART_STAMP} ${particle_sprites}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:seekpix_artgen> ui --out ${SEEKPIX_UI_ART_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${SEEKPIX_UI_ART_STAMP}
  DEPENDS seekpix_artgen
  COMMENT "Drawing the UI art"
  VERBATIM)
set(particle_listing_text "")
foreach(sprite IN LISTS particle_sprites)
  get_filename_component(name ${sprite} NAME)
  string(APPEND particle_listing_text "Assets/GameRes/Sprites/${name}\ttexture\t${sprite}\teffects.ab\t\n")
endforeach()
set(particle_listing ${SEEKPIX_STAGING_DIR}/effects.listing)
file(CONFIGURE OUTPUT ${particle_listing} CONTENT "${particle_listing_text}")
seekpix_content_outputs(${SEEKPIX_UI_ART_STAMP} ${particle_sprites})
# For the tests that compile the package sources themselves.
add_custom_target(seekpix_ui_art DEPENDS ${SEEKPIX_UI_ART_STAMP})
set(SEEKPIX_UI_ART_DIR ${SEEKPIX_UI_ART_DIR} CACHE INTERNAL "Generated UI art in the build tree")
seekpix_content_listing(${particle_listing})

# UI packages: every folder of content/ui that holds "<PackageName>.package.json" sources is compiled by
# uipkg into SEEKPIX_STAGING_DIR/ui/<Folder>/ (one "<PackageName>.uipkg" per package, plus its images and
# fonts), with a listing for the packer: the descriptions (kind "text") go to bundle "<folder>_uidesc.ab",
# the images ("texture") and fonts ("font") to "<folder>_uires.ab" (<folder> lower-cased). Packages that
# share a folder share both bundles. Asset paths are "ui/<Folder>/<file>"; the toolkit finds each asset in
# its bundle by the file name.
file(GLOB seekpix_ui_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(dir IN LISTS seekpix_ui_folders)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.package.json)
  if(NOT sources)
    continue()
  endif()
  get_filename_component(folder ${dir} NAME)
  string(TOLOWER ${folder} bundle_prefix)
  set(out_dir ${SEEKPIX_STAGING_DIR}/ui/${folder})
  set(listing ${SEEKPIX_STAGING_DIR}/ui/${folder}.listing)
  set(outputs "")
  foreach(source IN LISTS sources)
    get_filename_component(file ${source} NAME)
    string(REGEX REPLACE "\\.package\\.json$" ".uipkg" compiled ${file})
    list(APPEND outputs ${out_dir}/${compiled})
  endforeach()
  file(GLOB resources CONFIGURE_DEPENDS ${dir}/*.png ${dir}/*.ttf ${dir}/*.otf)
  foreach(resource IN LISTS resources)
    get_filename_component(file ${resource} NAME)
    list(APPEND outputs ${out_dir}/${file})
  endforeach()
  add_custom_command(
    OUTPUT ${outputs} ${listing}
    COMMAND $<TARGET_FILE:uipkg> --source ${dir} --out ${out_dir} --listing ${listing}
            --asset-prefix ui/${folder} --bundle-prefix ${bundle_prefix} --art ${SEEKPIX_UI_ART_DIR}
    DEPENDS uipkg ${sources} ${resources} ${SEEKPIX_UI_ART_STAMP}
    COMMENT "Compiling UI packages of ${folder}"
    VERBATIM)
  seekpix_content_outputs(${outputs})
  seekpix_content_listing(${listing})
endforeach()
