// The band over a plan's lanes that shows why the plan is so: each cycle
// of the greedy plan marked along the axis with its choice and its two
// costs where there is room, and named in full in its title, or the words
// that say how a shortest plan is built.

#ifndef RIVER_CROSSING_FORMAT_SVG_BAND_H_
#define RIVER_CROSSING_FORMAT_SVG_BAND_H_

#include <cstdint>

#include "format/svg_axis.h"
#include "format/svg_lanes.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"

// The pixels that the band's words take from the picture's left edge, its
// margins included; 0 where it has none.
// REQUIRES: plan.reasons not null, made with plan.list.
int64_t svg_band_width(const crossing_group& group, const shown_plan& plan);

// Writes the band on the row above the one over the lanes.
// REQUIRES: plan.reasons not null, made with plan.list; track made for
// plan.list along frame.axis.
void write_svg_band(output* out, const crossing_group& group,
                    const shown_plan& plan, const svg_frame& frame,
                    const svg_track& track, int32_t lanes_top);

#endif  // RIVER_CROSSING_FORMAT_SVG_BAND_H_
