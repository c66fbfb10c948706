// Both plans of one group, one after the other, greedy first, each as its
// own run shows it.

#ifndef RIVER_CROSSING_FORMAT_COMPARE_H_
#define RIVER_CROSSING_FORMAT_COMPARE_H_

#include <cstdint>

#include "format/format.h"
#include "format/json.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"

// Writes text and table each under a line that names its plan, with an
// empty line between them and, after another, the line that says how they
// differ (add_difference); JSON as two objects on two lines, CSV as one row
// of both, and SVG as one picture of both.
// REQUIRES: group ordered; plans[0] greedy and plans[1] shortest, both made
// for group.
void write_comparison(output* out, const shown_style& style,
                      const crossing_group& group, const shown_plan* plans,
                      input_line line = input_line{0});

#endif  // RIVER_CROSSING_FORMAT_COMPARE_H_
