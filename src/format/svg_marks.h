// Where the marks of one plan go.  A trip too short to see at a picture's
// own scale gets a mark as well, wide enough for a chevron and centred on
// the trip where there is room; it stands at the same place on every lane,
// so that a column of the picture shows one trip.  The marks of a plan
// never overlap, stay in the order of their trips, and where they cannot
// all be that wide they narrow together.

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

// Lays out count marks, the k-th wished centred at centres[k], within the
// plan's stretch of the axis, or on the whole axis where the plan's stretch
// cannot hold them all at full width.  Sets lefts[k] to the k-th mark's
// left edge; returns the marks' width.
// REQUIRES: count >= 1; centres in order, within the plan; the plan within
// the axis, both from the same x; the axis holds count marks of
// svg_narrowest_mark.
int64_t lay_out_marks(const int64_t* centres, int32_t count,
                      const svg_stretch& plan, const svg_stretch& axis,
                      int64_t* lefts);

// The trips of one plan, in time order, and which of them get marks.
struct svg_trip_marks {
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
// REQUIRES: spans in order, end to end, within the plan's stretch, which is
// within the axis, all from the same x; the axis holds count marks of
// svg_narrowest_mark.
void mark_trips(svg_trip_marks* trips, const svg_stretch& plan,
                const svg_stretch& axis);

#endif  // RIVER_CROSSING_FORMAT_SVG_MARKS_H_
