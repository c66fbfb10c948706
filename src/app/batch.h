// Many groups in one call: one group a line of the input, the capacity
// first (after the line's id under --id), and one JSON object a line of the
// output for each, or one CSV row under a header, in the order of the
// input.  Each line is checked as the group on the command line is checked
// for the same format, and a refused line is answered and passed.

#ifndef RIVER_CROSSING_APP_BATCH_H_
#define RIVER_CROSSING_APP_BATCH_H_

#include "app/command_line.h"
#include "app/exit_status.h"
#include "io/byte_io.h"
#include "io/output.h"

// Where a batch writes, by name, so that no call can swap the two.
struct batch_streams {
  output* answers;  // one object or row a line
  output* errors;   // the line that says the input could not be read
};

// Answers every group line of in, handing over what is answered each time
// before more input is read, and returns exit_ok when every group was
// planned (a boat of one counts) or exit_refused when any was refused.
// Each group is checked and answered as request asks (answer.h): under
// compare, the greedy object and then the shortest one, or one row of both.
// Stops at once when the answers fail.
// REQUIRES: request.format is trip_format::json or trip_format::csv.
exit_status run_batch(byte_source* in, const batch_streams& streams,
                      const plan_request& request);

// Answers the groups of the files that line names as its operands, in
// order, as one input whose lines are numbered through, "-" naming in; or
// of in where it names none, as run_batch does.  A file that cannot be
// opened or read gets one error line that names it, and the batch goes on
// with the next and returns exit_refused at the end.
// REQUIRES: line asks for a batch (parse_command_line).
exit_status run_batch_files(const command_line& line, byte_source* in,
                            const batch_streams& streams);

#endif  // RIVER_CROSSING_APP_BATCH_H_
