// The whole program behind main: it reads the command line, runs the
// dialogue or plans the group given as operands, or answers --help and
// --version, and checks at the end that the output was taken whole.  A
// refused command line or number and a failed output are the only things it
// writes to the error stream.

#ifndef RIVER_CROSSING_PROGRAM_H_
#define RIVER_CROSSING_PROGRAM_H_

#include "byte_io.h"
#include "dialogue.h"

// Runs the program with these arguments, input, output and error output,
// and returns its exit status (exit_status.h).
// REQUIRES: argv holds argc strings, the program's name first.
int run_program(int argc, const char* const* argv, byte_source* in,
                byte_sink* out, byte_sink* err, key_press_fn wait_for_key);

#endif  // RIVER_CROSSING_PROGRAM_H_
