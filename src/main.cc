/*
 * Wraps descriptors 0, 1 and 2 for run_program, whose result becomes the exit status.
 */
#include "app/program.h"
#include "io/fd_io.h"
#include "io/key_press.h"

int main(int argc, char** argv) {
  // These three stay alive until run_program returns, since program_io holds just their addresses.
  fd_source in(0);
  fd_sink out(1);
  fd_sink err(2);
  return run_program(argc, argv,
                     program_io{&in,
                                &out,
                                &err,
                                {wait_for_key_press, nullptr},
                                standard_input_origin()});
}
