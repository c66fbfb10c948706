// Both plans of one group, one after the other, greedy first, each as its
// own run shows it; and what a boat of one gives in each format, for the
// plan asked for or for both.

#ifndef RIVER_CROSSING_FORMAT_COMPARE_H_
#define RIVER_CROSSING_FORMAT_COMPARE_H_

#include <cstdint>

#include "format/format.h"
#include "format/input_line.h"
#include "format/shown_plan.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

// Writes text and table each under a line that names its plan, with an
// empty line between them, JSON as two objects on two lines, and SVG as
// one picture of both.
// REQUIRES: group ordered; plans[0] greedy and plans[1] shortest, both made
// for group.
void write_comparison(output* out, trip_format format,
                      const crossing_group& group, const shown_plan* plans,
                      input_line line = input_line{0});

// Writes the answer to a boat of one: text and table say it once, JSON
// gives one object for each plan shown and SVG one picture.
// REQUIRES: for JSON, group.given holds group.people times.
void write_capacity_one(output* out, trip_format format,
                        const crossing_group& group, plan_mode mode,
                        bool compare, input_line line = input_line{0});

#endif  // RIVER_CROSSING_FORMAT_COMPARE_H_
