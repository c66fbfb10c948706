// One plan in a picture: its heading, its reasons where they are asked for,
// the trip numbers and a lane for every person with where that person is
// at every moment, and the time axis under the lanes.

#ifndef RIVER_CROSSING_FORMAT_SVG_PLAN_H_
#define RIVER_CROSSING_FORMAT_SVG_PLAN_H_

#include <cstdint>

#include "format/svg_axis.h"
#include "format/svg_lanes.h"
#include "format/svg_scale.h"
#include "format/svg_text.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"

constexpr int32_t svg_heading_size = 22;
// The rows a plan takes: the heading, the band of its reasons where it is
// explained, the lanes and the axis.
int32_t plan_rows(int32_t people, bool explained);

// The plan's heading, such as "Greedy plan: 4 people, boat of 2, total 17".
svg_text plan_heading(const crossing_group& group, const shown_plan& plan);

// Writes a heading whose row begins at y = top.
void write_svg_heading(output* out, const svg_text& heading, int32_t top);

// Writes the plan's whole group of elements, from y = top down.
// REQUIRES: group ordered; plan.list made for it in plan.mode; no time
// negative; top a multiple of svg_row; plan.reasons not null just when
// frame.explained.
void write_svg_plan(output* out, const crossing_group& group,
                    const shown_plan& plan, const svg_frame& frame,
                    int32_t top);

#endif  // RIVER_CROSSING_FORMAT_SVG_PLAN_H_
