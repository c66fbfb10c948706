#include "format/svg_marks.h"

#include <algorithm>

namespace {

constexpr int64_t seen_width = svg_marked_below * int64_t{1000};

// Lays the marked trips' marks out, each wished on its trip's centre.
void place_marks(svg_trip_marks* trips, const svg_stretch& plan,
                 const svg_stretch& axis) {
  int64_t centres[max_trips];
  trips->marks = 0;
  for (int32_t k = 0; k < trips->count; ++k) {
    if (!trips->marked[k]) continue;
    const svg_stretch& span = trips->spans[k];
    centres[trips->marks++] = span.left + (span.right - span.left) / 2;
  }
  trips->mark_width = 0;
  if (trips->marks == 0) return;
  trips->mark_width =
      lay_out_marks(centres, trips->marks, plan, axis, trips->mark_lefts);
}

// Marks the unmarked trips that the marks leave too little of; both go
// left to right, so one pass over each takes them together.  Returns
// whether it marked any.
bool mark_hidden(svg_trip_marks* trips) {
  bool marked_any = false;
  int32_t first_mark = 0;
  for (int32_t k = 0; k < trips->count; ++k) {
    if (trips->marked[k]) continue;
    const svg_stretch& span = trips->spans[k];
    while (first_mark < trips->marks &&
           trips->mark_lefts[first_mark] + trips->mark_width <= span.left) {
      ++first_mark;
    }
    int64_t covered = 0;
    for (int32_t m = first_mark; m < trips->marks; ++m) {
      const int64_t left = trips->mark_lefts[m];
      if (left >= span.right) break;
      covered += std::min<int64_t>(span.right, left + trips->mark_width) -
                 std::max<int64_t>(span.left, left);
    }
    if (span.right - span.left - covered < seen_width) {
      trips->marked[k] = true;
      marked_any = true;
    }
  }
  return marked_any;
}

}  // namespace

// From the left, a mark that would overlap the one before moves right as
// little as it must; from the right, those pushed past the end move back
// left, which the width chosen leaves room for.
int64_t lay_out_marks(const int64_t* centres, int32_t count,
                      const svg_stretch& plan, const svg_stretch& axis,
                      int64_t* lefts) {
  const bool plan_holds = plan.right - plan.left >= count * svg_mark_width;
  const svg_stretch room = plan_holds ? plan : axis;
  const int64_t width = std::max<int64_t>(
      svg_narrowest_mark,
      std::min<int64_t>(svg_mark_width, (room.right - room.left) / count));
  int64_t free_from = room.left;
  for (int32_t k = 0; k < count; ++k) {
    lefts[k] = std::max<int64_t>(centres[k] - width / 2, free_from);
    free_from = lefts[k] + width;
  }
  int64_t free_to = room.right;
  for (int32_t k = count - 1; k >= 0; --k) {
    lefts[k] = std::min<int64_t>(lefts[k], free_to - width);
    free_to = lefts[k];
  }
  return width;
}

// Each round marks one more trip at least, so it ends within count rounds.
void mark_trips(svg_trip_marks* trips, const svg_stretch& plan,
                const svg_stretch& axis) {
  for (int32_t k = 0; k < trips->count; ++k) {
    trips->marked[k] = trips->narrow[k];
  }
  place_marks(trips, plan, axis);
  while (trips->marks > 0 && mark_hidden(trips)) place_marks(trips, plan, axis);
}
