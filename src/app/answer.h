// The answer to a group that the rules let through, in the format asked
// for, written alike whichever way the group came in.

#ifndef RIVER_CROSSING_APP_ANSWER_H_
#define RIVER_CROSSING_APP_ANSWER_H_

#include "app/group_rules.h"
#include "format/format.h"
#include "format/input_line.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

// Writes the answer in format: for a group to plan, orders it, plans it in
// mode and writes the plan; for a boat of one, the line that says there is
// no plan.  Both planners work out the whole plan before the first trip is
// written.
// REQUIRES: read_group gave verdict for group in mode, which is not
// group_verdict::refused, and checked the times of a boat of one first
// (boat_of_one_rule::check_times_first) where format is JSON or SVG.  A JSON
// object names line first where it is given.
void write_answer(output* out, group_verdict verdict, crossing_group* group,
                  plan_mode mode, trip_format format,
                  input_line line = input_line{0});

// Writes the answer with both plans, greedy first, as write_comparison
// does; a boat of one answers as write_capacity_one does for both.
// REQUIRES: as for write_answer, with times not negative.
void write_both_answers(output* out, group_verdict verdict,
                        crossing_group* group, trip_format format,
                        input_line line = input_line{0});

#endif  // RIVER_CROSSING_APP_ANSWER_H_
