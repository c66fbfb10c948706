// The lanes of a plan in a picture: for each person, in the order of the
// times as given, a label and rects that say where that person is from
// clock 0 to the total, with a title on every trip that names it as the
// table's row does, by name where the group has names.

#ifndef RIVER_CROSSING_FORMAT_SVG_LANES_H_
#define RIVER_CROSSING_FORMAT_SVG_LANES_H_

#include <cstdint>

#include "format/svg_scale.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/trip_list.h"

// The height of every lane with the gap under it; the picture is laid out
// on rows of this height, so that the direction marks of the trips line up.
constexpr int32_t svg_row = 32;
// A lane's rects begin this far below their row's top.
constexpr int32_t svg_lane_inset = 4;
constexpr int32_t svg_lane_height = 24;

// Writes one group of class "person" per person, lanes_top down.
// REQUIRES: group ordered; list made for it; no time negative.
void write_svg_lanes(output* out, const crossing_group& group,
                     const trip_list& list, const svg_scale& scale,
                     int32_t lanes_top);

#endif  // RIVER_CROSSING_FORMAT_SVG_LANES_H_
