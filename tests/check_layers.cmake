# Holds the sources to their layering: each folder of src/ includes only its
# own headers and those of the folders below it, and no unit includes
# another that includes it back, directly or through others.
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake, with the folder
# given as an absolute path, so that the check never reads some other one.
cmake_minimum_required(VERSION 3.16)

if(NOT DEFINED SOURCE_DIR OR NOT IS_ABSOLUTE "${SOURCE_DIR}" OR
    NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "The check reads no source: SOURCE_DIR "
    "'${SOURCE_DIR}' is not an absolute path to a folder.")
endif()

set(allowed_plan plan)
set(allowed_io io)
set(allowed_format format plan io)
set(allowed_app app format plan io)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h"
  "${SOURCE_DIR}/*.cc")
set(faults "")
set(units "")
foreach(source IN LISTS sources)
  string(REGEX REPLACE "\\.(h|cc)$" "" unit "${source}")
  string(REGEX REPLACE "_(posix|windows|wasi)$" "" unit "${unit}")
  list(APPEND units "${unit}")
  string(REGEX MATCH "^[a-z]+/" folder "${source}")
  string(REPLACE "/" "" folder "${folder}")
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^#include \"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT header MATCHES "^(plan|io|format|app)/")
      string(APPEND faults "${source}: '${header}' does not name its folder\n")
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" target "${header}")
    if(folder AND NOT target IN_LIST allowed_${folder})
      string(APPEND faults "${source}: ${folder}/ may not include ${header}\n")
    endif()
    string(REGEX REPLACE "\\.h$" "" included "${header}")
    if(NOT included STREQUAL unit)
      list(APPEND edges_${unit} "${included}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES units)

# A unit is in a loop when it can reach itself along the include edges.
foreach(start IN LISTS units)
  set(seen "")
  set(frontier ${edges_${start}})
  while(frontier)
    list(POP_FRONT frontier next)
    if(next STREQUAL start)
      string(APPEND faults "${start} includes itself through others\n")
      break()
    endif()
    if(NOT next IN_LIST seen)
      list(APPEND seen "${next}")
      list(APPEND frontier ${edges_${next}})
    endif()
  endwhile()
endforeach()

if(faults)
  message(FATAL_ERROR "The layering is broken:\n${faults}")
endif()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "The check reads no source: '${SOURCE_DIR}' holds "
    "no .h or .cc file.")
endif()
message(STATUS "${count} files keep to the layering")
