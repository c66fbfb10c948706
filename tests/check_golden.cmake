# Runs the program with ARGS (words apart by spaces) and holds its standard
# output, byte for byte but for Windows line ends, to the file GOLDEN, whose
# own line ends a Windows checkout may have turned into those too.  Given a
# RUNNER, the program is started by it, as a WebAssembly module is.
# Run as: cmake [-DRUNNER=<runner>] -DPROGRAM=<program> -DARGS=<words>
#   -DGOLDEN=<file> -P ...
cmake_minimum_required(VERSION 3.16)
separate_arguments(words UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${RUNNER} "${PROGRAM}" ${words} OUTPUT_VARIABLE out
  ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" out "${out}")
file(READ "${GOLDEN}" expected)
string(REPLACE "\r\n" "\n" expected "${expected}")
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "${ARGS}: status ${status}, ${err}")
endif()
if(NOT out STREQUAL expected)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/golden_actual" "${out}")
  message(FATAL_ERROR "${ARGS}: the output is not ${GOLDEN}; it is in "
    "${CMAKE_CURRENT_BINARY_DIR}/golden_actual")
endif()
