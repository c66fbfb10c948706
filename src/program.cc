/*
 * Parses the command line, then sends the help, the version or the dialogue through one buffered
 * stream whose failure state is checked last. A refused command line returns before that buffer
 * exists, so it writes only to err.
 */
#include "program.h"

#include <cstring>

#include "command_line.h"
#include "output_buffer.h"

namespace {

constexpr char program_name[] = "river_crossing";

void write_help(std::ostream& out) {
  out << "Usage: " << program_name << " [--optimal]\n"
      << "Asks for the number of people, the capacity of the boat and each "
         "person's\n"
         "crossing time, then prints every trip of a river crossing and its "
         "total time.\n"
         "\n"
         "Options:\n"
         "  --optimal  print a shortest crossing instead of the greedy plan\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0  the plan was printed, or the boat's capacity was 1\n"
         "  1  the input was refused\n"
         "  2  the command line was refused\n"
         "  3  standard output could not be written\n";
}

// The caller passes only the two refused commands, so whatever is not unknown_option is worded as
// an unexpected argument.
int refuse_command_line(std::ostream& err, const command_line& line) {
  err << program_name << ": "
      << (line.what == command::unknown_option ? "unknown option '"
                                               : "unexpected argument '")
      << line.offending << "'; see '" << program_name << " --help'"
      << std::endl;
  return exit_usage;
}

// Standard output is what failed, so the error stream is the only place
// left to say so.
int report_write_error(std::ostream& err, int error) {
  err << program_name << ": write error";
  // With error 0 there is no cause to name, and strerror(0) would describe a success.
  if (error != 0) err << ": " << std::strerror(error);
  err << std::endl;
  return exit_write_failed;
}

}  // namespace

int run_program(int argc, const char* const* argv, std::istream& in,
                std::streambuf* out, std::ostream& err,
                key_press_fn wait_for_key) {
  const command_line line = parse_command_line(argc, argv);
  if (line.what == command::unknown_option ||
      line.what == command::unexpected_argument) {
    return refuse_command_line(err, line);
  }
  // Declared before the stream that points to it, so it is destroyed after it.
  output_buffer buffer(out);
  std::ostream checked(&buffer);
  int status = exit_ok;
  if (line.what == command::help) {
    write_help(checked);
  } else if (line.what == command::version) {
    checked << program_name << ' ' << RIVER_CROSSING_VERSION << '\n';
  } else {
    status = run_dialogue(in, checked, wait_for_key, line.mode);
  }
  // Must come before failed() is asked: output still held in the buffer may fail only now.
  checked.flush();
  // A write failure outranks the dialogue's status, so even a run that ended with exit_ok returns
  // exit_write_failed.
  return buffer.failed() ? report_write_error(err, buffer.error()) : status;
}
