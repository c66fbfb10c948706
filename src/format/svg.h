// The plan as a picture: one standalone SVG document with a lane for every
// person and a time axis, which browsers, converters and slide programs
// open as it is.  It holds no script, refers to nothing outside itself and
// names generic font families only, and its coordinates are exact decimals,
// so the same plan gives the same bytes everywhere.

#ifndef RIVER_CROSSING_FORMAT_SVG_H_
#define RIVER_CROSSING_FORMAT_SVG_H_

#include <cstdint>

#include "format/svg_scale.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"

// Writes the picture of one plan, or of two stacked in the order given on
// one time axis: scaled to the longer total, or in columns as wide for
// both as the widest label needs, under a line that says how they differ.
// Plans with reasons show them.
// REQUIRES: count is 1 or 2; group ordered; each list made for group in
// its mode; no time negative; every plan's reasons given, or none.
void write_svg(output* out, const crossing_group& group,
               const shown_plan* plans, int32_t count, time_axis axis);

// Writes the picture for a boat of one: the heading and the reason, and no
// lanes.  The modes name the plans that were asked for.
// REQUIRES: count is 1 or 2.
void write_svg_capacity_one(output* out, int64_t people, const plan_mode* modes,
                            int32_t count);

#endif  // RIVER_CROSSING_FORMAT_SVG_H_
