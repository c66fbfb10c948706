// The group given on the command line: checked as the dialogue checks its
// answers, planned, and written in the format asked for, with no prompt, no
// read from standard input and no key wait.

#ifndef RIVER_CROSSING_APP_OPERANDS_H_
#define RIVER_CROSSING_APP_OPERANDS_H_

#include "app/command_line.h"
#include "app/exit_status.h"
#include "io/output.h"

// Plans the command line's group into out, or refuses one of its numbers
// on err, and returns exit_ok or exit_refused.
// REQUIRES: line.what is command::plan and line.capacity is not null.
exit_status run_operands(const command_line& line, output* out, output* err);

#endif  // RIVER_CROSSING_APP_OPERANDS_H_
