// The time axis of a plan in a picture and what goes with it: how the
// plans of a picture are laid along it, the grid
// behind the lanes and the plan's end, the trip numbers over the lanes, and
// under them the clock's ticks, or a column for every trip labelled with
// what it takes and the clock after it.

#ifndef RIVER_CROSSING_FORMAT_SVG_AXIS_H_
#define RIVER_CROSSING_FORMAT_SVG_AXIS_H_

#include <cstdint>

#include "format/svg_lanes.h"
#include "format/svg_scale.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/trip_list.h"

// How the plans of one picture are drawn alike.
struct svg_frame {
  time_axis axis;
  svg_scale scale;   // under the trips axis, units is the column's width
  int64_t axis_end;  // the longest total shown, or the most trips
  int32_t tick_gap;  // the fewest pixels between labelled ticks; 0 for trips
  bool explained;    // every plan shows its reasons
};

// A trip's number is drawn over the lanes where the trip is at least this
// many pixels wide for every digit, and this many more.
constexpr int32_t svg_trip_number_digit = 10;
constexpr int32_t svg_trip_number_spare = 4;

// The frame that draws plans[0] to plans[count - 1] of group alike along
// axis: the clock's scale, or one column width for every trip.
// REQUIRES: 1 <= count; every plan made for group.
svg_frame make_svg_frame(const crossing_group& group, const shown_plan* plans,
                         int32_t count, time_axis axis);

// Writes the grid lines from lanes_top to the axis, and the plan's end
// over the whole height, so that the shorter plan visibly ends first.
// REQUIRES: track made along frame.axis, ending at most at frame.axis_end.
void write_svg_grid(output* out, const svg_frame& frame, const svg_track& track,
                    int32_t lanes_top, int32_t axis_y);

// Writes the number of every trip wide enough for it, and under the trips
// axis of every trip, centred over the lanes on the row above them.
// REQUIRES: as for write_svg_grid.
void write_trip_numbers(output* out, const svg_frame& frame,
                        const svg_track& track, int32_t lanes_top);

// Writes the axis at axis_y and its labels under it.
// REQUIRES: as for write_svg_grid; list made for group, and track for list.
void write_svg_axis(output* out, const svg_frame& frame, const trip_list& list,
                    const svg_track& track, int32_t axis_y);

#endif  // RIVER_CROSSING_FORMAT_SVG_AXIS_H_
