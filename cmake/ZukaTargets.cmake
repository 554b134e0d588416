# Shared settings for the project's own targets.

function(zuka_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)
  if(ZUKA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# zuka_library(NAME SOURCES... [DEPS ...] [PRIVATE_DEPS ...])
# One static library per folder; its headers are included as "folder/Header.h".
function(zuka_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  zuka_warnings(${name})
endfunction()

# zuka_tests(NAME SOURCES... DEPS ...): one GoogleTest program per library.
# Only a profile with ZUKA_PLATFORM_TESTS builds them (the desktop): the browser's build
# tests the same libraries there.
function(zuka_tests name)
  if(NOT ZUKA_PLATFORM_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  zuka_warnings(${name})
  # Tests run through `cmake -E env`: a list of variables survives no other way into
  # the discovered tests. No test may open a real window or sound device.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env "ZUKA_ASSET_DIR=${ZUKA_ASSET_DIR}" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
