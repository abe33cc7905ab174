# The demo piece: one text asset and one generated picture in the "demo" bundle, so the content pipeline
# produces real bundles whatever other pieces are present.
add_executable(seekpix_demo_png ${CMAKE_CURRENT_LIST_DIR}/DemoPng.cpp)
target_compile_options(seekpix_demo_png PRIVATE ${SEEKPIX_WARNINGS})
target_link_libraries(seekpix_demo_png PRIVATE PkgConfig::CAIRO)

set(demo_dir ${SEEKPIX_STAGING_DIR}/demo)
file(MAKE_DIRECTORY ${demo_dir})
add_custom_command(OUTPUT ${demo_dir}/checker.png
  COMMAND seekpix_demo_png ${demo_dir}/checker.png 64 64
  DEPENDS seekpix_demo_png
  COMMENT "Drawing the demo picture")

file(CONFIGURE OUTPUT ${demo_dir}/demo.listing CONTENT
"Assets/GameRes/Demo/hello.txt\ttext\t${CMAKE_CURRENT_LIST_DIR}/hello.txt\tdemo\t
Assets/GameRes/Demo/checker.png\ttexture\t${demo_dir}/checker.png\tdemo\t
")
seekpix_content_outputs(${demo_dir}/checker.png ${CMAKE_CURRENT_LIST_DIR}/hello.txt)
seekpix_content_listing(${demo_dir}/demo.listing)
