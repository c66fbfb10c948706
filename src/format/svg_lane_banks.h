// Which bank marks a lane of the picture needs: under a mark of a trip
// that its person is not aboard, the bank that the person waits on, but
// only where the lane's own rects would show something else there, found
// from the person's own trips so that a lane costs what they do.

#ifndef RIVER_CROSSING_FORMAT_SVG_LANE_BANKS_H_
#define RIVER_CROSSING_FORMAT_SVG_LANE_BANKS_H_

#include <cstdint>

#include "format/svg_marks.h"
#include "plan/trip_list.h"

// The trips of one person, where they are in the list and when they begin
// by the clock, which their titles name.
struct svg_person_trips {
  int32_t count;
  int32_t trips[max_trips];
  int64_t clocks[max_trips];
};

// The marks in the order of their trips, found once for every lane.
struct svg_mark_order {
  const svg_trip_marks* marks;
  int32_t trip_of[max_trips];      // the trip of the m-th mark
  int32_t before[max_trips + 1];   // before[i]: the marks of trips before i
  int32_t touch_first[max_trips];  // the first of the marks that touch on
  int32_t touch_last[max_trips];   // end to end with the m-th, and the last
  // ends_after[i]: the first mark that ends right of where trip i begins,
  // or for i the count of trips, of where the plan ends.
  int32_t ends_after[max_trips + 1];
  int64_t plan_end;  // where the lanes' rects end, as spans do
};

// The rects of one lane's marks over a bank, in order, each from the
// first mark to the last that it covers.
struct svg_lane_banks {
  int32_t count;
  int32_t first[max_trips];
  int32_t last[max_trips];
  bool far[max_trips];
};

// Orders the plan's marks by their trips, once for every lane.
void order_marks(const svg_trip_marks& marks, svg_mark_order* order);

// Goes along the lane's rects from left to right, each trip between the
// waits around it, and then past the plan's end, and finds the bank marks
// that the lane needs, each taking in the marks that touch it on its bank.
// REQUIRES: order made by order_marks for the marks of list; person's
// trips those of one person in list, in order.
void find_lane_banks(const trip_list& list, const svg_person_trips& person,
                     const svg_mark_order& order, svg_lane_banks* banks);

#endif  // RIVER_CROSSING_FORMAT_SVG_LANE_BANKS_H_
