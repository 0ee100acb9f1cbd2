# Every target sees the same Qt headers and definitions, so that one precompiled header serves them all.
add_library(velmo_qt INTERFACE)
target_link_libraries(velmo_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::OpenGL Qt6::Qml Qt6::Quick)

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch.cpp" CONTENT "// Carries the precompiled header.\n")
add_library(velmo_pch OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
target_link_libraries(velmo_pch PRIVATE velmo_qt)
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/pch.h" pch_headers REGEX "^#include")
list(TRANSFORM pch_headers REPLACE "#include " "")
target_precompile_headers(velmo_pch PRIVATE ${pch_headers})

# Gives a target the sources under a folder. Those in a `tests` folder go to velmo-tests instead.
function(velmo_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  list(FILTER sources EXCLUDE REGEX "/tests/[^/]*$|/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  velmo_use_qt(${target})
  # Otherwise moc would not look at a file that was added after its last run.
  if(NOT sources STREQUAL "$CACHE{VELMO_SOURCES_${target}}")
    set(VELMO_SOURCES_${target} "${sources}" CACHE INTERNAL "")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
  endif()
endfunction()

function(velmo_use_qt target)
  target_link_libraries(${target} PUBLIC velmo_qt)
  target_precompile_headers(${target} REUSE_FROM velmo_pch)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# velmo_library(<name> <folder> [<libraries>...])
function(velmo_library name folder)
  add_library(${name} STATIC "${PROJECT_BINARY_DIR}/pch.cpp")
  velmo_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# velmo_program(<name> <folder> [<libraries>...]): the folder's main.cpp, linked to the libraries.
function(velmo_program name folder)
  add_executable(${name} "${folder}/main.cpp")
  velmo_use_qt(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
