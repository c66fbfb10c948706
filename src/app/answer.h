// How a group is checked and answered for what the command line asked,
// alike whichever way the group came in.

#ifndef RIVER_CROSSING_APP_ANSWER_H_
#define RIVER_CROSSING_APP_ANSWER_H_

#include <cstdint>

#include "app/command_line.h"
#include "app/group_rules.h"
#include "format/json.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

// Puts the modes of the plans that request asks for into modes, in the
// order they are shown, and returns how many there are.
// REQUIRES: modes has room for two.
int32_t asked_modes(const plan_request& request, plan_mode* modes);

// The mode whose ranges the times are checked against for request: a
// shortest plan's wherever one is shown, or a picture drawn.
plan_mode checked_mode(const plan_request& request);

// Reads and checks a group through read_group, with its times checked as
// the plans and the format of request need them (checked_mode).
group_outcome read_asked_group(number_source* source,
                               const plan_request& request,
                               crossing_group* group,
                               slip_rule slips = slip_rule::end_walk);

// Writes what comes before the first answer in request's format: the CSV
// header, for the plans asked for and with the id column under --id.
void begin_answers(output* out, const plan_request& request);

// Writes the answer in request's format: for a group to plan, orders it,
// plans it as asked, in one mode or both, and writes the plan or both plans
// as write_plan or write_comparison does; for a boat of one, what
// write_capacity_one writes for the plans asked for.  Every plan is worked
// out whole before its first trip is written.
// REQUIRES: read_asked_group gave verdict for group and request, and it is
// not group_verdict::refused.  A JSON object names line first where it is
// given, and a CSV row does so always.
void write_answers(output* out, const plan_request& request,
                   group_verdict verdict, crossing_group* group,
                   input_line line = input_line{0});

#endif  // RIVER_CROSSING_APP_ANSWER_H_
