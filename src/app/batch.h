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

#endif  // RIVER_CROSSING_APP_BATCH_H_
