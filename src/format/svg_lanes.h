// The lanes of a plan in a picture: for each person, in the order of the
// times as given, a label and rects that say where that person is from
// clock 0 to the total, with a title on every trip that names it as the
// table's row does, by name where the group has names, and a mark over
// every trip too short to see, at the same place on every lane: the trip's
// own on the lanes of those aboard, and on the others the bank that their
// person waits on meanwhile.

#ifndef RIVER_CROSSING_FORMAT_SVG_LANES_H_
#define RIVER_CROSSING_FORMAT_SVG_LANES_H_

#include <cstdint>

#include "format/svg_scale.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/trip_list.h"

// The height of every lane with the gap under it; the picture is laid out
// on rows of this height.
constexpr int32_t svg_row = 32;
// A lane's rects begin this far below their row's top.
constexpr int32_t svg_lane_inset = 4;
constexpr int32_t svg_lane_height = 24;

// Writes a person as the picture's words name them, a trip's title among
// them: by time, or by name where the group has names, as XML text.
// REQUIRES: 0 <= place < group.people.
void write_svg_person(output* out, const crossing_group& group, int32_t place);

// Where along the axis each trip of a plan begins: at its clock, or after
// as many trips as come before it.  at[length] is where the plan ends.
struct svg_track {
  int64_t at[max_trips + 1];
  int32_t length;
};

// The track of the list along this axis.
// REQUIRES: list made for group.
svg_track make_track(const trip_list& list, time_axis axis);

// The pixels that the lanes' labels, such as "12: 2147483647" or
// "Ann (2147483647)", and the heading over them take, right of which the
// lanes begin.
int32_t lane_labels_width(const crossing_group& group);

// Writes the heading of the labels and then one group of class "person" per
// person, lanes_top down, each trip where the track puts it.
// REQUIRES: group ordered; list made for it and track for list; no time
// negative; the track's end at most axis_end, which the scale was chosen
// for, and above 0.
void write_svg_lanes(output* out, const crossing_group& group,
                     const trip_list& list, const svg_track& track,
                     int32_t lanes_top, const svg_scale& scale,
                     int64_t axis_end);

#endif  // RIVER_CROSSING_FORMAT_SVG_LANES_H_
