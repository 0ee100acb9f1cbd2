# `cmake --install` copies the programs and what they read beside them. The staged folders link to the sources, so
# every link is replaced by the file that it points to: an installed package does not need the checkout. The log that
# a staged client writes beside its package stays behind.
install(TARGETS velmo velmo-sandbox RUNTIME DESTINATION bin)
install(CODE "set(velmo_staged \"${PROJECT_BINARY_DIR}/share\")")
install(CODE [[
  foreach(folder velmo/data velmo/modules velmo/things velmo-sandbox)
    file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${velmo_staged}/${folder}" "${velmo_staged}/${folder}/*")
    foreach(file IN LISTS staged)
      cmake_path(GET file FILENAME name)
      cmake_path(GET file PARENT_PATH parent)
      cmake_path(APPEND CMAKE_INSTALL_PREFIX share ${folder} ${parent} OUTPUT_VARIABLE destination)
      file(REAL_PATH "${velmo_staged}/${folder}/${file}" source)
      file(INSTALL DESTINATION "${destination}" TYPE FILE RENAME "${name}" FILES "${source}")
    endforeach()
  endforeach()
]])

add_test(NAME install COMMAND sh "${PROJECT_SOURCE_DIR}/cmake/tests/install.sh" "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}")
