// The group given on the command line: checked as the dialogue checks its
// answers, planned, and written in the format asked for, with no prompt, no
// read from standard input and no key wait.

#ifndef RIVER_CROSSING_APP_OPERANDS_H_
#define RIVER_CROSSING_APP_OPERANDS_H_

#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/group_rules.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

// Plans the command line's group into out, or refuses one of its numbers
// on err, and returns exit_ok or exit_refused.
// REQUIRES: line.what is command::plan and line.capacity is not null.
exit_status run_operands(const command_line& line, output* out, output* err);

// Reads and checks the command line's group into *group through
// read_group, with its times checked as mode needs them.
// REQUIRES: as for run_operands.
group_outcome read_operand_group(const command_line& line, plan_mode mode,
                                 boat_of_one_rule one, crossing_group* group);

#endif  // RIVER_CROSSING_APP_OPERANDS_H_
