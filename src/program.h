// The whole program behind main: it reads the command line, runs the
// dialogue or answers --help and --version, and checks at the end that the
// output was taken whole.  A refused command line and a failed output are
// the only things it writes to the error stream.

#ifndef RIVER_CROSSING_PROGRAM_H_
#define RIVER_CROSSING_PROGRAM_H_

#include <istream>
#include <ostream>
#include <streambuf>

#include "dialogue.h"

// Runs the program with these arguments and streams, and returns its exit
// status (exit_status.h).
// REQUIRES: argv holds argc strings, the program's name first.
int run_program(int argc, const char* const* argv, std::istream& in,
                std::streambuf* out, std::ostream& err,
                key_press_fn wait_for_key);

#endif  // RIVER_CROSSING_PROGRAM_H_
