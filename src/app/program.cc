/*
 * Takes the program from its arguments to its exit status. run_program parses the command line and
 * passes it through run_command to run_plan, which picks the batch, the check, the operands or the
 * dialogue, and the status comes back the same way. All of them share the two outputs made in
 * run_program.
 */
#include "app/program.h"

#include "app/batch.h"
#include "app/check.h"
#include "app/command_line.h"
#include "app/dialogue.h"
#include "app/exit_status.h"
#include "app/messages.h"
#include "app/operands.h"
#include "io/input.h"
#include "io/output.h"

namespace {

exit_status run_plan(const command_line& line, const program_io& io,
                     output* out, output* err) {
  // The batch and the check are tested before the capacity, because a check is given a capacity
  // too and would otherwise be planned as a plain group.
  if (line.batch) {
    return run_batch_files(line, io.in, batch_streams{out, err});
  }
  if (line.check) return run_check(line, io.in, out, err);
  if (line.capacity != nullptr) return run_operands(line, out, err);
  input reader(io.in);
  return run_dialogue(&reader, out, io.key, line.request, io.origin);
}

exit_status run_command(const command_line& line, const program_io& io,
                        output* out, output* err) {
  if (line.what == command::help) {
    write_help(out);
  } else if (line.what == command::version) {
    write_version(out);
  } else {
    return run_plan(line, io, out, err);
  }
  return exit_ok;
}

}  // namespace

// A dialogue shows every line as it is written; a group given as operands
// goes out in as few writes as its size allows.
int run_program(int argc, const char* const* argv, const program_io& io) {
  const command_line line = parse_command_line(argc, argv);
  output errors(io.err, flush_mode::at_line_ends);
  if (line.what == command::refused) {
    report_usage_fault(&errors, line);
    return exit_usage;
  }
  const bool dialogue =
      line.what == command::plan && line.capacity == nullptr && !line.batch;
  output checked(io.out,
                 dialogue ? flush_mode::at_line_ends : flush_mode::when_full);
  const exit_status status = run_command(line, io, &checked, &errors);
  // The flush must come before failed(), or a failure to write the last buffered bytes would go
  // unseen. A failed output replaces whatever status the command returned.
  checked.flush();
  if (!checked.failed()) return status;
  report_write_error(&errors, checked.error());
  return exit_write_failed;
}
