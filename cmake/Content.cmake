# The content build: art, sounds, clips, tables and the clip bucket, all made by tools/ into the build folder.
#
# tools/content-plan reads content/ at configure time and writes one custom command per asset, so the
# build runs them in parallel and remakes only what changed. A change to a content source that adds or
# removes assets (a new SVG, a new sound key) re-runs the planner through CMAKE_CONFIGURE_DEPENDS.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(_content_tools rsvg-convert:librsvg2-bin espeak-ng:espeak-ng sox:sox soxi:sox ffmpeg:ffmpeg)
foreach(_entry IN LISTS _content_tools)
  string(REPLACE ":" ";" _pair "${_entry}")
  list(GET _pair 0 _tool)
  list(GET _pair 1 _package)
  find_program(_found_${_tool} ${_tool})
  if(NOT _found_${_tool})
    message(FATAL_ERROR "The content build needs ${_tool} (Debian package ${_package}); run scripts/setup, "
                        "or configure with -DBERRYLAND_BUILD_CONTENT=OFF")
  endif()
endforeach()

set(_content_root "${CMAKE_CURRENT_LIST_DIR}/..")
get_filename_component(_content_root "${_content_root}" ABSOLUTE)
set(_content_plan "${CMAKE_BINARY_DIR}/content-plan.cmake")

# Writes the packed copies of the art start-up waits for (engine/render/PackedPicture).
add_executable(pack-picture "${_content_root}/tools/pack-picture.cpp")
target_link_libraries(pack-picture PRIVATE engine PkgConfig::SDL2_EXTRAS)
set_target_properties(pack-picture PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

execute_process(
  COMMAND "${Python3_EXECUTABLE}" "${_content_root}/tools/content-plan"
          --root "${_content_root}" --build "${CMAKE_BINARY_DIR}" --python "${Python3_EXECUTABLE}"
          --out "${_content_plan}" --packer "${CMAKE_BINARY_DIR}/pack-picture"
  RESULT_VARIABLE _plan_result
  ERROR_VARIABLE _plan_error)
if(NOT _plan_result EQUAL 0)
  message(FATAL_ERROR "Planning the content build failed:\n${_plan_error}")
endif()
include("${_content_plan}")

# Adding or removing a source file changes the plan; editing one is caught by its own custom command.
file(GLOB_RECURSE _content_sources CONFIGURE_DEPENDS
  "${_content_root}/content/*.svg" "${_content_root}/content/*.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${BERRYLAND_CONTENT_INPUTS} "${_content_root}/tools/content-plan" "${_content_root}/tools/contentlib.py")

add_custom_target(content ALL DEPENDS ${BERRYLAND_CONTENT_OUTPUTS})

if(BUILD_TESTING)
  add_test(NAME check-content
    COMMAND "${Python3_EXECUTABLE}" "${_content_root}/tools/check-content"
            --content "${CMAKE_BINARY_DIR}/content" --bucket "${CMAKE_BINARY_DIR}/bucket"
            "${_content_root}/content/required")
  add_test(NAME content-tools
    COMMAND "${Python3_EXECUTABLE}" -B -m unittest discover -s "${_content_root}/tools/tests" -t "${_content_root}/tools")
endif()
