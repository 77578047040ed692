# One test executable per folder of tests/: tests/engine/<module>, tests/app/<folder>, tests/scenarios.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(test_support STATIC ${TEST_SUPPORT_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/Main.cpp)
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
# Tests read and write PNGs with SDL_image directly.
target_link_libraries(test_support PUBLIC app engine PkgConfig::SDL2_EXTRAS GTest::gtest GTest::gmock)

function(berryland_test_folder dir name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

foreach(group engine app)
  file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/${group}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      get_filename_component(leaf ${child} NAME)
      berryland_test_folder(${child} test_${group}_${leaf})
    endif()
  endforeach()
endforeach()
berryland_test_folder(${CMAKE_SOURCE_DIR}/tests/scenarios test_scenarios)
# The command-line tests run the executable itself.
if(TARGET test_app_CommandLine)
  add_dependencies(test_app_CommandLine berryland)
endif()
