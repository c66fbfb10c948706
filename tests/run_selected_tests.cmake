# Runs a GoogleTest program on the cases that a fixed --gtest_filter selects,
# and fails when it selects none: GoogleTest itself passes a filter that
# matches nothing, so a renamed suite would otherwise pass unseen.
#
# What the program writes goes to a file, which is shown whole afterwards
# and then read: no pipe that a process left running could hold open, and
# no reader that stops before the program ends.
#
# usage: cmake -DPROGRAM=program_tests -DFILTER=Suite.* -DLOG=file
#   [-DNO_ASLR=no_aslr.sh] -P run_selected_tests.cmake

execute_process(COMMAND ${NO_ASLR} ${PROGRAM} --gtest_filter=${FILTER}
  RESULT_VARIABLE status INPUT_FILE /dev/null OUTPUT_FILE ${LOG}
  ERROR_FILE ${LOG})
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${LOG})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_filter=${FILTER} failed (${status})")
endif()
file(READ ${LOG} output)
string(REGEX MATCH "Running ([0-9]+) tests? from" running "${output}")
if(NOT running OR CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "--gtest_filter=${FILTER} selects no test of ${PROGRAM}")
endif()
