# Shared helpers for the areas' CMakeLists.txt files.

# Our own code builds with warnings as errors; third-party headers come in as system includes.
set(SEEKPIX_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# The fuzz build is clang's, whose warnings differ from the compiler the code is held to: they do not stop it.
if(SEEKPIX_FUZZ)
  list(REMOVE_ITEM SEEKPIX_WARNINGS -Werror)
endif()

# seekpix_library(NAME <target> DIR <folder> [DEPS <targets...>])
# A static library of every .cpp under DIR (recursively), with the source root on the include path so that
# headers are included as "platform/engine/Time.h", "core/events/EventCenter.h" and so on.
function(seekpix_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${ARG_NAME} PRIVATE ${SEEKPIX_WARNINGS})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# seekpix_test(NAME <target> DIR <folder> [DEPS <targets...>])
# One GoogleTest program of every .cpp under DIR; each test case becomes a CTest test.
function(seekpix_test)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_compile_options(${ARG_NAME} PRIVATE ${SEEKPIX_WARNINGS})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    SEEKPIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SEEKPIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# seekpix_bench(NAME <name> DIR <folder> [DEPS <targets...>])
# A Google Benchmark program <name>_bench of every .cpp under DIR. Benchmarks report ratios against a
# baseline measured in the same run; nothing in the test suite times anything.
function(seekpix_bench)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME}_bench ${sources})
  set_target_properties(${ARG_NAME}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_compile_options(${ARG_NAME}_bench PRIVATE ${SEEKPIX_WARNINGS})
  target_include_directories(${ARG_NAME}_bench PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME}_bench PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Content pipeline. Each content piece (content/<piece>/content.cmake) adds custom commands that write into
# SEEKPIX_STAGING_DIR and registers what it produced; the packer's step (content/pack.cmake) runs last and
# turns the registered listings into the streaming-assets folder.
set(SEEKPIX_STAGING_DIR ${CMAKE_BINARY_DIR}/content-staging)
set(SEEKPIX_STREAMING_ASSETS_DIR ${CMAKE_BINARY_DIR}/StreamingAssets)

# seekpix_content_outputs(<files...>): files a piece produces (the packer's step depends on all of them).
function(seekpix_content_outputs)
  set_property(GLOBAL APPEND PROPERTY SEEKPIX_CONTENT_OUTPUTS ${ARGN})
endfunction()

# seekpix_content_listing(<file>): a listing the packer reads; one asset per line, tab-separated:
#   asset path <TAB> kind <TAB> source file <TAB> bundle name <TAB> comma-separated dependency bundles
function(seekpix_content_listing file)
  set_property(GLOBAL APPEND PROPERTY SEEKPIX_CONTENT_LISTINGS ${file})
  set_property(GLOBAL APPEND PROPERTY SEEKPIX_CONTENT_OUTPUTS ${file})
endfunction()

# seekpix_game_bench(NAME <name> DIR <folder>)
# A benchmark program that starts the whole game as the app does (its font loading and first-scene steps)
# from the streaming-assets folder the build produced.
function(seekpix_game_bench)
  cmake_parse_arguments(ARG "" "NAME;DIR" "" ${ARGN})
  seekpix_bench(NAME ${ARG_NAME} DIR ${ARG_DIR}
    DEPS seekpix_game plat_engine plat_async plat_headless plat_toolkit plat_sdl)
  if(TARGET ${ARG_NAME}_bench)
    target_sources(${ARG_NAME}_bench PRIVATE ${CMAKE_SOURCE_DIR}/app/ContentFonts.cpp ${CMAKE_SOURCE_DIR}/app/GameStartup.cpp)
    target_compile_definitions(${ARG_NAME}_bench PRIVATE SEEKPIX_STREAMING_ASSETS_DIR="${SEEKPIX_STREAMING_ASSETS_DIR}")
    add_dependencies(${ARG_NAME}_bench seekpix_content)
  endif()
endfunction()
