# Level art: for every item of content/tables/LevelItemConfig.csv its scene sprite and item-bar icon, for
# every level its picture (photo and decoys) and its placement file, all drawn by seekpix_artgen from the
# recipes in this folder and Debian's art packages. A refined placement file content/levels/<LevelFile>.json
# is packed in place of the generated one. One bundle per level holds its picture, placement and items.
set(art_dir ${SEEKPIX_STAGING_DIR}/art)
set(art_recipes ${CMAKE_CURRENT_LIST_DIR}/items.csv ${CMAKE_CURRENT_LIST_DIR}/pictures.csv
  ${CMAKE_CURRENT_LIST_DIR}/themes.csv)
set(art_tables ${CMAKE_SOURCE_DIR}/content/tables)
set(art_level_tables ${art_tables}/LevelConfig.csv ${art_tables}/LevelItemConfig.csv ${art_tables}/BeautyConfig.csv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art_recipes} ${art_level_tables})
# The generators are tools, not the game: the sanitizer build's leak check would only report the system
# libraries' caches (fontconfig under librsvg).
set(artgen ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:seekpix_artgen>)

# The recipes, read with the tables' own simple shape (no quoted cells in these columns).
# List cells keep their items apart with '|' here, since ';' separates CMake's own list items.
function(art_read_rows file out_var)
  file(READ ${file} text)
  string(REPLACE ";" "|" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines EXCLUDE REGEX "^$")
  list(POP_FRONT lines)
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

# art_map_rows(<file> <prefix> [<value prefix>]): for each row, <prefix><cell 1> = <value prefix><cell 2>.
macro(art_map_rows file prefix)
  art_read_rows(${file} map_rows)
  foreach(row IN LISTS map_rows)
    string(REPLACE "," ";" cells "${row}")
    list(GET cells 0 key)
    list(GET cells 1 value)
    set(${prefix}${key} ${ARGN}${value})
  endforeach()
endmacro()

art_map_rows(${CMAKE_CURRENT_LIST_DIR}/items.csv art_source_ /usr/share/tuxpaint/stamps/)
art_map_rows(${art_tables}/BeautyConfig.csv art_picture_)
art_map_rows(${CMAKE_CURRENT_LIST_DIR}/pictures.csv art_photo_)

art_read_rows(${art_tables}/LevelItemConfig.csv item_table_rows)
foreach(row IN LISTS item_table_rows)
  string(REGEX MATCH "^([0-9]+),[^,]*,item_([^,]*),icon_[^,]*$" matched "${row}")
  if(NOT matched)
    message(FATAL_ERROR "LevelItemConfig.csv: \"${row}\": sprites are named item_<name> and icon_<name>")
  endif()
  set(art_sprite_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

file(GLOB refined_levels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/levels/*.json)
set(art_outputs "")
set(art_listing_text "")
set(art_all_sprites "")
art_read_rows(${art_tables}/LevelConfig.csv level_rows)
foreach(row IN LISTS level_rows)
  if(NOT row MATCHES "^[0-9]+,([0-9]+),([0-9]+),([0-9|]+),([A-Za-z0-9_.-]+)$")
    message(FATAL_ERROR "LevelConfig.csv: \"${row}\" is not Id,LevelIndex,PictureId,ItemIds,LevelFile")
  endif()
  set(level_index ${CMAKE_MATCH_1})
  set(picture_id ${CMAKE_MATCH_2})
  string(REPLACE "|" ";" item_ids "${CMAKE_MATCH_3}")
  set(level_file ${CMAKE_MATCH_4})
  set(picture ${art_picture_${picture_id}})
  if(NOT picture OR NOT art_photo_${picture})
    message(FATAL_ERROR "LevelConfig.csv: level ${level_index}: picture ${picture_id} has no BeautyConfig row or photo recipe")
  endif()
  set(bundle "level_${level_index}.ab")

  # The level's items.
  set(level_sprites "")
  foreach(item_id IN LISTS item_ids)
    set(sprite ${art_sprite_${item_id}})
    if(NOT sprite OR NOT art_source_${sprite})
      message(FATAL_ERROR "LevelConfig.csv: level ${level_index}: item ${item_id} has no sprite row or source recipe")
    endif()
    set(scene ${art_dir}/sprites/item_${sprite}.png)
    set(icon ${art_dir}/icons/icon_${sprite}.png)
    add_custom_command(OUTPUT ${scene} ${icon}
      COMMAND ${artgen} item --source ${art_source_${sprite}} --sprite ${sprite} --scene ${scene} --icon ${icon}
      DEPENDS seekpix_artgen ${art_source_${sprite}}
      COMMENT "Drawing item ${sprite}"
      VERBATIM)
    list(APPEND level_sprites ${scene})
    list(APPEND art_outputs ${scene} ${icon})
    string(APPEND art_listing_text
      "Assets/GameRes/Sprites/Items/item_${sprite}.png\ttexture\t${scene}\t${bundle}\t\n"
      "Assets/GameRes/Sprites/Icon/icon_${sprite}.png\ttexture\t${icon}\t${bundle}\t\n")
  endforeach()

  # Its picture, with decoys.
  set(jpeg ${art_dir}/pictures/${picture}.jpg)
  add_custom_command(OUTPUT ${jpeg} ${jpeg}.decoys
    COMMAND ${artgen} picture --art ${CMAKE_CURRENT_LIST_DIR} --tables ${art_tables} --picture ${picture} --out ${jpeg}
    DEPENDS seekpix_artgen ${art_photo_${picture}} ${art_recipes} ${art_level_tables}
    COMMENT "Drawing the picture of level ${level_index}"
    VERBATIM)
  list(APPEND art_outputs ${jpeg})
  string(APPEND art_listing_text "Assets/GameRes/Sprites/Beauties/${picture}.png\ttexture\t${jpeg}\t${bundle}\t\n")

  # Its placement: the refined file when there is one, else the generated one.
  set(placement ${CMAKE_SOURCE_DIR}/content/levels/${level_file}.json)
  if(NOT placement IN_LIST refined_levels)
    set(placement ${art_dir}/levels/${level_file}.json)
    add_custom_command(OUTPUT ${placement}
      COMMAND ${artgen} placement --art ${CMAKE_CURRENT_LIST_DIR} --tables ${art_tables} --picture ${picture}
              --sprites ${art_dir}/sprites --out ${placement}
      DEPENDS seekpix_artgen ${level_sprites} ${art_recipes} ${art_level_tables}
      COMMENT "Placing the items of level ${level_index}"
      VERBATIM)
    list(APPEND art_outputs ${placement})
  endif()
  string(APPEND art_listing_text "Assets/GameRes/LevelData/${level_file}.json\ttext\t${placement}\t${bundle}\t\n")

  # A look at the level as the player gets it, for whoever checks the art (not packed).
  set(preview ${art_dir}/previews/level_${level_index}.png)
  add_custom_command(OUTPUT ${preview}
    COMMAND ${artgen} preview --art ${CMAKE_CURRENT_LIST_DIR} --tables ${art_tables} --picture ${picture}
            --image ${jpeg} --placement ${placement} --sprites ${art_dir}/sprites --icons ${art_dir}/icons
            --out ${preview}
    DEPENDS seekpix_artgen ${jpeg} ${placement} ${level_sprites}
    COMMENT "Composing the preview of level ${level_index}"
    VERBATIM)
  list(APPEND art_previews ${preview})
endforeach()

# The window icon lies beside the bundles, where the window loads it.
set(app_icon ${SEEKPIX_STREAMING_ASSETS_DIR}/icon.png)
add_custom_command(OUTPUT ${app_icon}
  COMMAND ${artgen} icon --out ${app_icon}
  DEPENDS seekpix_artgen
  COMMENT "Drawing the window icon"
  VERBATIM)
list(APPEND art_outputs ${app_icon})

set(art_listing ${art_dir}/levels.listing)
file(CONFIGURE OUTPUT ${art_listing} CONTENT "${art_listing_text}")
seekpix_content_outputs(${art_outputs})
seekpix_content_listing(${art_listing})
add_custom_target(seekpix_level_previews DEPENDS ${art_previews})
set(SEEKPIX_ART_DIR ${art_dir} CACHE INTERNAL "Generated level art in the build tree")
