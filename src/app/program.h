// The whole program behind main: it reads the command line, runs the
// dialogue, plans the group given as operands or each group line of a
// --batch, or answers --help and --version, and checks at the end that the
// output was taken whole.  A refused command line, a refused operand, a
// batch's input that could not be read and a failed output are the only
// things it writes to the error stream.

#ifndef RIVER_CROSSING_APP_PROGRAM_H_
#define RIVER_CROSSING_APP_PROGRAM_H_

#include "io/byte_io.h"
#include "io/key_press.h"

// Where the program reads, writes and waits, and whether a person types
// its input at a console.
struct program_io {
  byte_source* in;
  byte_sink* out;
  byte_sink* err;
  key_wait key;
  input_origin origin = input_origin::elsewhere;
};

// Runs the program with these arguments and returns its exit status
// (exit_status.h) as main returns it.
// REQUIRES: argv holds argc strings, the program's name first; io's ends
// are all set.
int run_program(int argc, const char* const* argv, const program_io& io);

#endif  // RIVER_CROSSING_APP_PROGRAM_H_
