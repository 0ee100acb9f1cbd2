# Stages the data package where the programs look for it. Its files are links to the sources, so an edited
# layout needs a reload and no build; tools/art adds the generated ones.
set(package "${PROJECT_BINARY_DIR}/share/velmo")

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${package}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" data/* modules/*)
list(FILTER sources EXCLUDE REGEX "\\.(cpp|h|in|svg|txt)$|/tests/|/(images|things|music)\\.json$")
foreach(file IN LISTS sources)
  cmake_path(GET file PARENT_PATH folder)
  file(MAKE_DIRECTORY "${package}/${folder}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${file}" "${package}/${file}" SYMBOLIC)
endforeach()
