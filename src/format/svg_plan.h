// One plan in a picture: its heading, a lane for every person with where
// that person is at every moment, and the time axis under the lanes.

#ifndef RIVER_CROSSING_FORMAT_SVG_PLAN_H_
#define RIVER_CROSSING_FORMAT_SVG_PLAN_H_

#include <cstdint>

#include "format/svg_lanes.h"
#include "format/svg_scale.h"
#include "format/svg_text.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"

constexpr int32_t svg_heading_size = 22;
// How far the picture's text keeps from its left edge, and its lanes and
// axis from the right edge.
constexpr int32_t svg_margin = 20;

// How the plans of one picture are drawn alike.
struct svg_frame {
  svg_scale scale;
  int64_t axis_end;  // the longest total shown
  int32_t tick_gap;  // the fewest pixels between labelled ticks
};

// The rows a plan takes: the heading, the lanes and the axis.
int32_t plan_rows(int32_t people);

// The plan's heading, such as "Greedy plan: 4 people, boat of 2, total 17".
svg_text plan_heading(const crossing_group& group, const shown_plan& plan);

// Writes a heading whose row begins at y = top.
void write_svg_heading(output* out, const svg_text& heading, int32_t top);

// Writes the plan's whole group of elements, from y = top down.
// REQUIRES: group ordered; plan.list made for it in plan.mode; no time
// negative; top a multiple of svg_row.
void write_svg_plan(output* out, const crossing_group& group,
                    const shown_plan& plan, const svg_frame& frame,
                    int32_t top);

#endif  // RIVER_CROSSING_FORMAT_SVG_PLAN_H_
