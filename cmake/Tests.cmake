# Unit tests are the sources in any `tests` folder; each scenario file is a test of its own.
function(find_tests variable pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
       "engine/${pattern}" "init/${pattern}" "modules/${pattern}" "tools/${pattern}")
  list(FILTER found INCLUDE REGEX "/tests/[^/]*$")
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

find_tests(unit_tests "*_test.cpp")
add_executable(velmo-tests tools/testing/main.cpp ${unit_tests})
get_property(tested_tools GLOBAL PROPERTY VELMO_TESTED_TOOLS)
target_link_libraries(velmo-tests PRIVATE velmo_modules ${tested_tools} GTest::gmock)
set_property(SOURCE tools/testing/main.cpp PROPERTY COMPILE_DEFINITIONS VELMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(velmo-tests velmo_art)
target_precompile_headers(velmo-tests REUSE_FROM velmo_test_pch)

set(test_environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leaks.supp:print_suppressions=0")

include(GoogleTest)
gtest_discover_tests(velmo-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-*Pixels.*"
                     PROPERTIES ENVIRONMENT "${test_environment}")
# These draw with real OpenGL, which needs a display.
add_dependencies(velmo-tests velmo velmo-scenario)
add_test(NAME Pixels COMMAND xvfb-run -a "$<TARGET_FILE:velmo-tests>" "--gtest_filter=*Pixels.*")
# One of them runs the real program in real time.
set_tests_properties(Pixels PROPERTIES RUN_SERIAL ON ENVIRONMENT "${test_environment}")

# A module whose scenarios need steps of their own keeps them beside those.
find_tests(steps "*_steps.cpp")
add_library(velmo_module_steps OBJECT "${PROJECT_BINARY_DIR}/pch.cpp" ${steps})
velmo_use_qt(velmo_module_steps)
foreach(driver velmo-scenario velmo-stress velmo-bench)
  target_link_libraries(${driver} PRIVATE velmo_module_steps)
endforeach()

function(add_driver_test name)
  add_test(NAME "${name}" COMMAND ${ARGN})
  set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${test_environment}")
endfunction()

# Off screen there is no driver to hide, and the layouts' compiled code has no module name either, so what a layout
# leaks is only seen without that suppression.
set(offscreen_environment
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leaks_offscreen.supp:print_suppressions=0")

find_tests(scenarios "*.scenario")
foreach(scenario IN LISTS scenarios)
  add_driver_test("${scenario}" velmo-scenario "${PROJECT_SOURCE_DIR}/${scenario}")
  add_test(NAME "stress: damage ${scenario}" COMMAND velmo-stress damage "${PROJECT_SOURCE_DIR}/${scenario}")
  # The stress runs are the longest; a clean build has no timings yet, so they are started first by their cost.
  set_tests_properties("stress: damage ${scenario}" PROPERTIES ENVIRONMENT "${offscreen_environment}" COST 30)
endforeach()

foreach(seed RANGE 1 3)
  add_driver_test("stress: random ${seed}" velmo-stress random ${seed} 600)
endforeach()
add_driver_test("stress: random phone" velmo-stress random 4 600 phone)
# Its actions open windows by their operations and log in again on the phone; it led to a binding loop in the stock list.
add_driver_test("stress: random windows phone" velmo-stress random 15 300 phone)
add_driver_test("stress: leftovers" velmo-stress leftovers)
add_driver_test("stress: reloads" velmo-stress reloads)
set_tests_properties("stress: random 1" "stress: random 2" "stress: random 3" "stress: random phone"
                     "stress: random windows phone" "stress: leftovers" "stress: reloads" PROPERTIES COST 60)
