// Where the marks of one lane go.  A trip too short to see at a picture's
// own scale gets a mark on its lane as well, wide enough for a chevron and
// centred on the trip where there is room.  The marks of one lane never
// overlap, and where they cannot all be that wide they narrow together.

#ifndef RIVER_CROSSING_FORMAT_SVG_MARKS_H_
#define RIVER_CROSSING_FORMAT_SVG_MARKS_H_

#include <cstdint>

#include "plan/trip_list.h"

// A trip narrower than this many pixels gets a mark.
constexpr int32_t svg_marked_below = 3;

// A mark's width where there is room, a chevron with a pixel clear on
// either side, and the least it narrows to, in thousandths of a pixel.
constexpr int64_t svg_mark_width = 10000;
constexpr int64_t svg_narrowest_mark = 3000;

// A stretch along x, in thousandths of a pixel.
struct svg_stretch {
  int64_t left;
  int64_t right;
};

// Lays out count marks, the k-th wished centred at centres[k], on the lane,
// or on the whole axis where the lane cannot hold them all at full width.
// Sets lefts[k] to the k-th mark's left edge; returns the marks' width.
// REQUIRES: count >= 1; centres in order, within the lane; the lane within
// the axis, both from the same x; the axis holds count marks of
// svg_narrowest_mark.
int64_t lay_out_marks(const int64_t* centres, int32_t count,
                      const svg_stretch& lane, const svg_stretch& axis,
                      int64_t* lefts);

// The trips of one lane, in time order, and which of them get marks.
struct svg_lane_trips {
  svg_stretch spans[max_trips];
  bool narrow[max_trips];  // narrower than svg_marked_below at exact scale
  int32_t count;
  bool marked[max_trips];
  int64_t mark_lefts[max_trips];  // of the marked ones, in their order
  int32_t marks;
  int64_t mark_width;
};

// Marks every narrow trip, and then every trip that the marks would leave
// less than svg_marked_below pixels of, until none is left so; a mark
// hides no trip that way.  Sets marked, mark_lefts, marks and mark_width.
// REQUIRES: spans in order, within the lane, which is within the axis, both
// from the same x; the axis holds count marks of svg_narrowest_mark.
void mark_lane(svg_lane_trips* trips, const svg_stretch& lane,
               const svg_stretch& axis);

#endif  // RIVER_CROSSING_FORMAT_SVG_MARKS_H_
