// The greedy planner: one cycle at a time, it prices both cycle plans from the
// same state and keeps the cheaper.  The choice is never revisited, so for
// boats of three or more the total can exceed the true optimum.

#ifndef RIVER_CROSSING_PLAN_GREEDY_H_
#define RIVER_CROSSING_PLAN_GREEDY_H_

#include <cstdint>

#include "plan/greedy_cycles.h"
#include "plan/group.h"
#include "plan/trip_list.h"

// The most cycles of any plan: each one that does not finish the crossing
// moves two people at least for good.
constexpr int32_t max_cycles = max_people / 2;

// The plans chosen by plan_cycles, one entry per cycle, in order.
struct cycle_log {
  plan_kind entries[max_cycles];
  int32_t length;
};

// Plans the whole crossing into *log and returns the plan's total time.  A
// tie between the two plans goes to the escort plan.
// REQUIRES: times ascending; 1 <= capacity <= people <= max_people, and
// capacity >= 2 unless people is 1.
int64_t plan_cycles(const int32_t* times, int32_t people, int32_t capacity,
                    cycle_log* log);

// Replays the logged plan from the start, laying every trip out in
// recorder.
// REQUIRES: as for plan_cycles; log is what plan_cycles made of these inputs.
void replay_cycles(const int32_t* times, int32_t people, int32_t capacity,
                   const cycle_log& log, trip_recorder* recorder);

#endif  // RIVER_CROSSING_PLAN_GREEDY_H_
