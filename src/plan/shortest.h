// The shortest crossing for a boat of any capacity.  Some shortest schedule
// always has this shape: the fastest few people (the escorts) make every
// return, one at a time, and everybody else (the settlers) crosses once, in
// blocks of consecutive ranks filled from the slowest down.  The planner
// searches all plans of that shape exactly and lays the cheapest one out as
// a table of trips.

#ifndef RIVER_CROSSING_PLAN_SHORTEST_H_
#define RIVER_CROSSING_PLAN_SHORTEST_H_

#include <cstdint>

#include "plan/group.h"
#include "plan/trip_list.h"

// One forward trip and the return that follows it.  Ranks are positions in
// the ascending order of times.
struct planned_trip {
  int32_t escorts;   // ranks 0 to escorts - 1 are aboard
  int32_t slowest;   // the slowest settler aboard, when settlers > 0
  int32_t settlers;  // ranks slowest down to slowest - settlers + 1 aboard
  int32_t returner;  // the rank that brings the boat back, or -1 at the end
};

// A whole schedule: every trip of a shortest crossing, in order.  No
// shortest schedule needs more than one forward trip per person.
struct trip_table {
  planned_trip trips[max_people];
  int32_t length;
};

// Plans a shortest crossing into *table and returns its total time.  A boat
// that holds everybody makes one trip.  The plan is the same on every call.
// Uses tables of its own, so it must not run on two threads at once.
// REQUIRES: times ascending and not negative; 1 <= people <= max_people;
// capacity >= 2.
int64_t plan_shortest(const int32_t* times, int32_t people, int32_t capacity,
                      trip_table* table);

// Lays every trip of the table out in recorder, in order.  On a forward
// trip the escorts board from the fastest up, then the settlers from the
// slowest down.
void play_trips(const trip_table& table, trip_recorder* recorder);

#endif  // RIVER_CROSSING_PLAN_SHORTEST_H_
