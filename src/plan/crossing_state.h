// The model of one river crossing on a record of who is across: what the
// trips so far have cost, and the two ways of moving people during one
// cycle of trips, run on that record.  Both cycles are deterministic, so
// running the same cycles from the same state always yields the same trips.

#ifndef RIVER_CROSSING_PLAN_CROSSING_STATE_H_
#define RIVER_CROSSING_PLAN_CROSSING_STATE_H_

#include <cstdint>

#include "plan/group.h"
#include "plan/move_sink.h"

// Who is across and what the trips so far have cost.  People are known by
// their rank in the ascending order of times (0 is the fastest).  Every
// cycle from a fresh state leaves exactly the fastest on the near side,
// ranks 0 to people - across_count - 1.
struct crossing_state {
  int32_t far_side[max_people];  // 1 when that rank is across, else 0
  int32_t across_count;
  // 64 bits so that no plan of max_people int32 times can overflow it.
  int64_t total_time;
};

// Returns a state with nobody across and nothing spent.
crossing_state fresh_state();

// Applies one escort cycle: up to capacity trips on which the fastest person
// takes the slowest ones across and comes back alone, unless the trip
// finishes the crossing.
// REQUIRES: times ascending; 1 <= capacity <= people <= max_people; the near
// side holds exactly the fastest ranks and at least one person.
void run_escort_cycle(crossing_state* state, const int32_t* times,
                      int32_t people, int32_t capacity, move_sink* sink);

// Applies one shuttle cycle: the fast group (ranks below capacity) crosses,
// then its members return one at a time, and between two returns the slowest
// people still on the near side cross together.
// REQUIRES: as for run_escort_cycle.
void run_shuttle_cycle(crossing_state* state, const int32_t* times,
                       int32_t people, int32_t capacity, move_sink* sink);

#endif  // RIVER_CROSSING_PLAN_CROSSING_STATE_H_
