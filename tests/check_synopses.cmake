# Holds the three synopses to each other: the README's usage block, the
# first lines of --help and the manual page's SYNOPSIS, each read as the
# list of its usage forms with the white space between words made one space.
# Run as: cmake -DPROGRAM=<river_crossing> -DREADME=<README.md>
#   -DMANUAL=<river_crossing.1.in> -P check_synopses.cmake
cmake_minimum_required(VERSION 3.16)

foreach(input PROGRAM README MANUAL)
  if(NOT DEFINED ${input} OR NOT EXISTS "${${input}}")
    message(FATAL_ERROR "${input} '${${input}}' is not a file")
  endif()
endforeach()

# Turns lines of text into usage forms: a line that begins with white space
# goes on the form above it.
function(forms_of_lines lines out)
  set(forms "")
  set(form "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]" AND NOT form STREQUAL "")
      string(APPEND form " ${line}")
      continue()
    endif()
    if(NOT form STREQUAL "")
      list(APPEND forms "${form}")
    endif()
    set(form "${line}")
  endforeach()
  if(NOT form STREQUAL "")
    list(APPEND forms "${form}")
  endif()
  set(spaced "")
  foreach(form IN LISTS forms)
    string(REGEX REPLACE "[ \t]+" " " form "${form}")
    string(STRIP "${form}" form)
    list(APPEND spaced "${form}")
  endforeach()
  set(${out} "${spaced}" PARENT_SCOPE)
endfunction()

# Text into a list of its lines; a list's separator stays in no line.
function(lines_of text out)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# --help: its lines up to the first empty one.
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()
string(FIND "${help}" "\n\n" help_end)
string(SUBSTRING "${help}" 0 ${help_end} help)
lines_of("${help}" help_lines)
forms_of_lines("${help_lines}" help_forms)

# The README: the block that opens the section "Usage".
file(READ "${README}" readme)
string(REPLACE "\r" "" readme "${readme}")
if(NOT readme MATCHES "\n## Usage\n+```\n([^`]*)\n```")
  message(FATAL_ERROR "${README} has no usage block under '## Usage'")
endif()
lines_of("${CMAKE_MATCH_1}" readme_lines)
forms_of_lines("${readme_lines}" readme_forms)

# The manual page: the SYNOPSIS section, where .br ends a form, .B and .I
# join their words with spaces, the macros that alternate fonts join them
# without, and each macro's text stands a space from the next one's.
file(STRINGS "${MANUAL}" manual_lines)
set(manual_forms "")
set(form "")
set(in_synopsis FALSE)
foreach(line IN LISTS manual_lines)
  # A Windows checkout may end its lines with a carriage return.
  string(REGEX REPLACE "\r$" "" line "${line}")
  if(line MATCHES "^\\.SH ")
    set(in_synopsis FALSE)
    if(line STREQUAL ".SH SYNOPSIS")
      set(in_synopsis TRUE)
    endif()
    continue()
  endif()
  if(NOT in_synopsis)
    continue()
  endif()
  if(line STREQUAL ".br")
    list(APPEND manual_forms "${form}")
    set(form "")
    continue()
  endif()
  if(NOT line MATCHES "^\\.([A-Z]+)( (.*))?$")
    message(FATAL_ERROR "${MANUAL}: the synopsis holds '${line}', "
      "which this test cannot read")
  endif()
  set(macro "${CMAKE_MATCH_1}")
  set(words "${CMAKE_MATCH_3}")
  string(REPLACE "\\-" "-" words "${words}")
  string(REGEX REPLACE "\\\\f[BIRP]" "" words "${words}")
  # A square bracket would hold a list's separators inside it, so the
  # brackets stand aside while the words are a list.
  string(REPLACE "[" "<open>" words "${words}")
  string(REPLACE "]" "<close>" words "${words}")
  separate_arguments(words UNIX_COMMAND "${words}")
  set(joiner "")
  if(macro STREQUAL "B" OR macro STREQUAL "I")
    set(joiner " ")
  endif()
  list(JOIN words "${joiner}" text)
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  if(form STREQUAL "")
    set(form "${text}")
  else()
    string(APPEND form " ${text}")
  endif()
endforeach()
if(NOT form STREQUAL "")
  list(APPEND manual_forms "${form}")
endif()

list(LENGTH readme_forms count)
if(count EQUAL 0)
  message(FATAL_ERROR "${README} has an empty usage block")
endif()
if(NOT readme_forms STREQUAL help_forms OR
    NOT readme_forms STREQUAL manual_forms)
  foreach(source readme help manual)
    string(REPLACE ";" "\n  " shown "${${source}_forms}")
    string(APPEND differ "${source}:\n  ${shown}\n")
  endforeach()
  message(FATAL_ERROR "The synopses differ:\n${differ}")
endif()
message(STATUS "${count} usage forms alike in the README, --help and the "
  "manual page")
