// The two ways of moving people during one cycle of trips of a crossing.
// Every cycle starts with the boat and exactly the fastest people on the
// near side, ranks 0 to near - 1 in the ascending order of times, and one
// that does not finish the crossing moves capacity * (capacity - 1) of them
// across for good, whichever way it moves them, and leaves the fastest.  So
// a cycle's trips and its price follow from how many are left: no record of
// who is across is needed.  Both cycles are deterministic.

#ifndef RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_
#define RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_

#include <cstdint>

#include "plan/move_sink.h"
#include "plan/trip_list.h"

// The two ways of moving people during one cycle.
enum class cycle_kind : int32_t { escort = 1, shuttle = 2 };

// Reports the trips of one escort cycle to sink and returns what they take
// together: up to capacity trips on which the fastest person takes the
// slowest ones across and comes back alone, unless the trip finishes the
// crossing.
// REQUIRES: times ascending; 1 <= capacity; 2 <= near, or near is 1 and so
// is capacity.
int64_t run_escort_cycle(const int32_t* times, int32_t near, int32_t capacity,
                         move_sink* sink);

// Reports the trips of one shuttle cycle to sink and returns what they take
// together: the fast group (ranks below capacity) crosses, then its members
// return one at a time, and between two returns the slowest people still on
// the near side cross together.
// REQUIRES: as for run_escort_cycle.
int64_t run_shuttle_cycle(const int32_t* times, int32_t near, int32_t capacity,
                          move_sink* sink);

// The same cycles laid out straight into a recorder, whose calls then go
// to it directly.
// REQUIRES: as for run_escort_cycle.
int64_t run_escort_cycle(const int32_t* times, int32_t near, int32_t capacity,
                         trip_recorder* recorder);
// REQUIRES: as for run_escort_cycle.
int64_t run_shuttle_cycle(const int32_t* times, int32_t near, int32_t capacity,
                          trip_recorder* recorder);

// What run_escort_cycle returns, found without reporting anything; the
// number of trips it would report goes to *trips.
// REQUIRES: as for run_escort_cycle.
int64_t escort_cycle_price(const int32_t* times, int32_t near, int32_t capacity,
                           int32_t* trips);

// What run_shuttle_cycle returns, found without reporting anything; the
// number of trips it would report goes to *trips.
// REQUIRES: as for run_escort_cycle.
int64_t shuttle_cycle_price(const int32_t* times, int32_t near,
                            int32_t capacity, int32_t* trips);

// How many people are left on the near side after a cycle that starts with
// near of them: 0 when it finishes the crossing.  Inline, since the
// planner asks it once a cycle.
// REQUIRES: as for run_escort_cycle.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
inline int32_t near_after_cycle(int32_t near, int32_t capacity) {
  const int32_t moved = capacity * (capacity - 1);
  return near <= moved + 1 ? 0 : near - moved;
}

#endif  // RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_
