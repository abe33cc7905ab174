# Fonts: DejaVu Sans for Latin scripts and one Noto Sans CJK face per CJK language, each subset to the
# characters that the text tables and UI packages use, so that the bundles stay small and the game needs no
# system font at run time. The subsets go into the resident UI package's resource bundle.
# The subsets travel in the resource bundle of the resident common package, which is open all the time.
set(SEEKPIX_FONT_BUNDLE "panel_common_uires.ab")
set(SEEKPIX_DEJAVU_SANS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "Latin font source")
set(SEEKPIX_NOTO_CJK /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH "CJK font collection")
find_program(SEEKPIX_HB_SUBSET hb-subset REQUIRED)

add_executable(seekpix_fontchars ${CMAKE_CURRENT_LIST_DIR}/FontChars.cpp)
target_compile_options(seekpix_fontchars PRIVATE ${SEEKPIX_WARNINGS})
target_link_libraries(seekpix_fontchars PRIVATE plat_engine)

set(font_dir ${SEEKPIX_STAGING_DIR}/fonts)
file(MAKE_DIRECTORY ${font_dir})

# Every text source of the game; the list goes through a file so that the command line stays short.
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/content/tables/* ${CMAKE_SOURCE_DIR}/content/ui/* ${CMAKE_SOURCE_DIR}/content/test/*)
list(JOIN font_text_sources "\n" font_source_lines)
file(CONFIGURE OUTPUT ${font_dir}/sources.txt CONTENT "${font_source_lines}\n")

add_custom_command(OUTPUT ${font_dir}/chars.txt
  COMMAND seekpix_fontchars ${font_dir}/sources.txt ${font_dir}/chars.txt
  DEPENDS seekpix_fontchars ${font_dir}/sources.txt ${font_text_sources}
  COMMENT "Collecting the characters the game's texts use")

# asset name, source font, face index in the source
set(font_faces
  "DejaVuSans.ttf|${SEEKPIX_DEJAVU_SANS}|0"
  "NotoSansCJK-SC.otf|${SEEKPIX_NOTO_CJK}|2"
  "NotoSansCJK-JP.otf|${SEEKPIX_NOTO_CJK}|0"
  "NotoSansCJK-KR.otf|${SEEKPIX_NOTO_CJK}|1")
set(font_listing_lines "")
set(font_outputs "")
foreach(face IN LISTS font_faces)
  string(REPLACE "|" ";" parts "${face}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  list(GET parts 2 index)
  add_custom_command(OUTPUT ${font_dir}/${name}
    COMMAND ${SEEKPIX_HB_SUBSET} --font-file=${source} --face-index=${index}
            --text-file=${font_dir}/chars.txt -o ${font_dir}/${name}
    DEPENDS ${font_dir}/chars.txt ${source}
    COMMENT "Subsetting ${name}")
  list(APPEND font_outputs ${font_dir}/${name})
  string(APPEND font_listing_lines "fonts/${name}\tfont\t${font_dir}/${name}\t${SEEKPIX_FONT_BUNDLE}\t\n")
endforeach()
file(CONFIGURE OUTPUT ${font_dir}/fonts.listing CONTENT "${font_listing_lines}")

seekpix_content_outputs(${font_outputs})
seekpix_content_listing(${font_dir}/fonts.listing)
# The tests and the headless tools read the subsets straight from the staging folder.
set(SEEKPIX_FONT_DIR ${font_dir} CACHE INTERNAL "Subset fonts in the build tree")
# The subsets alone, for the programs that draw text without the packed bundles (the renderer's tests and
# benchmark).
add_custom_target(seekpix_fonts DEPENDS ${font_outputs})
