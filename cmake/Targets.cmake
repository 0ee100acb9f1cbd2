# Every target sees the same Qt headers and definitions, so that they can share precompiled headers.
add_library(velmo_qt INTERFACE)
target_link_libraries(velmo_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::OpenGL Qt6::Qml Qt6::Quick)

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch.cpp" CONTENT "// Carries a precompiled header.\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/pch.h")
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/pch.h" library_headers REGEX "^#include")
list(TRANSFORM library_headers REPLACE "#include " "")

# velmo_precompile(<name> [<headers>...]): the headers of pch.h and these, for the targets that name it in VELMO_PCH.
function(velmo_precompile name)
  add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
  target_link_libraries(${name} PRIVATE velmo_qt)
  target_precompile_headers(${name} PRIVATE ${library_headers} ${ARGN})
  # It holds the paths of this checkout, so it is never cached. What uses it is cached by the list of its headers,
  # and by their contents, which the compiler reports as dependencies.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  foreach(ending pch gch)
    file(CONFIGURE OUTPUT "CMakeFiles/${name}.dir/cmake_pch.hxx.${ending}.sum" CONTENT "${library_headers};${ARGN}")
  endforeach()
endfunction()

velmo_precompile(velmo_pch)
velmo_precompile(velmo_module_pch <gamelib/module.h>)
velmo_precompile(velmo_test_pch <gamelib/module.h> <tools/testing/testing.h>)
target_link_libraries(velmo_test_pch PRIVATE GTest::gmock)
set(VELMO_PCH velmo_pch)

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
  target_precompile_headers(${target} REUSE_FROM ${VELMO_PCH})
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
