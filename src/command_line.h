// The command line: which options were given, and what the program should
// do about them.  Only long options exist, so that a misspelt one is refused
// instead of being read as something else.

#ifndef RIVER_CROSSING_COMMAND_LINE_H_
#define RIVER_CROSSING_COMMAND_LINE_H_

#include "dialogue.h"

// What the command line asks for.
enum class command {
  dialogue,  // plan a crossing in the chosen mode
  help,
  version,
  unknown_option,       // an argument that starts with '-' and is no option
  unexpected_argument,  // a word that is no option at all
};

struct command_line {
  command what;
  plan_mode mode;
  const char* offending;  // the refused argument, for the two refusals
};

// Reads the arguments after the program's name from left to right.  The
// first of --help and --version wins, unless an unknown option stands before
// it; a stray word is refused only once every option has been read, so that
// "--help" still helps wherever it stands.  "--" ends the options.
// REQUIRES: argv[0] to argv[argc - 1] are strings.
command_line parse_command_line(int argc, const char* const* argv);

#endif  // RIVER_CROSSING_COMMAND_LINE_H_
