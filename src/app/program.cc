#include "app/program.h"

#include <cstring>

#include "app/batch.h"
#include "app/command_line.h"
#include "app/dialogue.h"
#include "app/exit_status.h"
#include "app/operands.h"
#include "io/input.h"
#include "io/output.h"

namespace {

void write_help(output* out) {
  out->write(
      "river_crossing [--optimal] [--format=text|table]\n"
      "river_crossing [--optimal] [--format=text|table|json] --capacity=C "
      "TIME...\n"
      "river_crossing --batch [--optimal] [--format=json]\n"
      "river_crossing --help | --version\n"
      "\n"
      "Plans how a group crosses a river in one boat that somebody has to\n"
      "bring back, and prints every trip and the total time.  With no TIME,\n"
      "asks for the number of people, the capacity and each crossing time.\n"
      "\n"
      "Options:\n"
      "  -c, --capacity=C  the boat carries C; the TIMEs are the group\n"
      "  --format=F        text (the default), table, or json (with TIMEs)\n"
      "  --optimal         print a shortest crossing, not the greedy plan\n"
      "  --batch           plan one group a line of standard input (C "
      "TIME...),\n"
      "                    one JSON object a line\n"
      "  --help            show this help and exit\n"
      "  --version         show the version and exit\n"
      "\n"
      "Exit status:\n"
      "  0  the plan was printed, or the boat's capacity was 1\n"
      "  1  a number was refused\n"
      "  2  the command line was refused\n"
      "  3  standard output could not be written\n");
}

// Each fault's words go around the word it is about.
void write_fault(output* err, const command_line& line) {
  static const struct {
    usage_fault fault;
    const char* before;
    const char* after;
  } words[] = {
      {usage_fault::unknown_option, "unknown option '", "'"},
      {usage_fault::repeated_option, "option '", "' is given twice"},
      {usage_fault::missing_value, "option '", "' needs a value"},
      {usage_fault::unknown_format, "unknown format '",
       "'; it must be text, table or json"},
      {usage_fault::times_without_capacity, "time '",
       "' is given without a capacity (--capacity=C)"},
      {usage_fault::capacity_without_times, "capacity '",
       "' is given without any TIME"},
      {usage_fault::json_without_group,
       "--format=json needs the group on the command line", ""},
      {usage_fault::batch_with_group, "'",
       "' is given with --batch, which reads the groups from standard "
       "input"},
      {usage_fault::batch_format, "--batch writes json only, not '", "'"},
  };
  for (const auto& w : words) {
    if (w.fault != line.fault) continue;
    err->write_text(w.before);
    if (line.offending != nullptr) err->write_text(line.offending);
    err->write_text(w.after);
  }
}

int refuse_command_line(output* err, const command_line& line) {
  err->write(program_name);
  err->write(": ");
  write_fault(err, line);
  err->write("; see '");
  err->write(program_name);
  err->write(" --help'");
  err->end_line();
  return exit_usage;
}

// Standard output is what failed, so the error stream is the only place
// left to say so.
int report_write_error(output* err, int error) {
  err->write(program_name);
  err->write(": write error");
  if (error != 0) {
    err->write(": ");
    err->write_text(std::strerror(error));
  }
  err->end_line();
  return exit_write_failed;
}

int run_plan(const command_line& line, const program_io& io, output* out,
             output* err) {
  if (line.batch) return run_batch(io.in, out, line.mode);
  if (line.capacity != nullptr) return run_operands(line, out, err);
  input reader(io.in);
  return run_dialogue(&reader, out, io.wait_for_key, line.mode, line.format);
}

}  // namespace

// A dialogue shows every line as it is written; a group given as operands
// goes out in as few writes as its size allows.
int run_program(int argc, const char* const* argv, const program_io& io) {
  const command_line line = parse_command_line(argc, argv);
  output errors(io.err, flush_mode::at_line_ends);
  if (line.what == command::refused) return refuse_command_line(&errors, line);
  const bool dialogue =
      line.what == command::plan && line.capacity == nullptr && !line.batch;
  output checked(io.out,
                 dialogue ? flush_mode::at_line_ends : flush_mode::when_full);
  int status = exit_ok;
  if (line.what == command::help) {
    write_help(&checked);
  } else if (line.what == command::version) {
    checked.write(program_name);
    checked.write(" " RIVER_CROSSING_VERSION);
    checked.end_line();
  } else {
    status = run_plan(line, io, &checked, &errors);
  }
  checked.flush();
  return checked.failed() ? report_write_error(&errors, checked.error())
                          : status;
}
