# Shared helpers for the areas' CMakeLists.txt files.

# Our own code builds with warnings as errors; third-party headers come in as system includes.
set(SEEKPIX_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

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
