# Readies the Wine prefix named by WINEPREFIX for the tests (MODE=setup), or
# lets it go after them (MODE=cleanup).
#
# A new prefix takes Wine a long while to build, more under load, so the
# setup builds it, if need be, with no test's clock running, and waits until
# every Wine process of it has ended.  Then it starts a wineserver that stays
# until the cleanup, with Wine's services: a wineserver that ended after each
# program, to be started again by the next, would now and then end just as
# the next program connected to it, which then fails.
#
# usage: cmake -DMODE=setup|cleanup -DWINE=wine -DWINESERVER=wineserver
#   [-DNO_ASLR=no_aslr.sh] -P wine_prefix.cmake

# Runs the command with no pipe of ours, which a wineserver left in the
# background would hold open, and fails the script if it fails or has not
# ended after 15 minutes, a limit only for a hang; what it writes goes to a
# file, shown when it fails.
function(run)
  set(log ${CMAKE_CURRENT_BINARY_DIR}/wine_prefix.log)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status TIMEOUT 900
    INPUT_FILE /dev/null OUTPUT_FILE ${log} ERROR_FILE ${log})
  if(NOT status EQUAL 0)
    file(READ ${log} output)
    message(FATAL_ERROR "${ARGN} failed (${status}): ${output}")
  endif()
endfunction()

if(MODE STREQUAL "setup")
  # A run that was stopped may have left its wineserver behind.
  execute_process(COMMAND ${WINESERVER} -k INPUT_FILE /dev/null
    OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${WINESERVER} -w INPUT_FILE /dev/null
    OUTPUT_QUIET ERROR_QUIET)
  run(${NO_ASLR} ${WINE} wineboot --init)
  run(${WINESERVER} -w)
  run(${WINESERVER} -p)
  # Wine's own services start with the first program and stay as long as
  # the wineserver: started here, they hold no test's pipes or terminal.
  run(${NO_ASLR} ${WINE} wineboot)
elseif(MODE STREQUAL "cleanup")
  run(${WINESERVER} -k)
else()
  message(FATAL_ERROR "MODE must be setup or cleanup, not '${MODE}'")
endif()
