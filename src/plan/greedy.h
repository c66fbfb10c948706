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

// One cycle as plan_cycles priced it, from where the cycle began.  A cycle
// that gets everybody across stops there, so in the last one each price
// covers only the trips that its plan made.
struct cycle_entry {
  cycle_kind kept;  // the cheaper plan; a tie goes to escort
  int64_t escort;   // what the escort cycle's own trips take
  int64_t shuttle;  // what the shuttle cycle's own trips take
  int32_t trips;    // how many trips the kept plan makes
};

// What plan_cycles priced and chose, one entry per cycle, in order: all
// that anybody who asks why the plan is so needs, without planning again.
struct cycle_log {
  cycle_entry entries[max_cycles];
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
