// The two ways of moving people during one cycle of trips of a crossing,
// which the greedy planner prices against each other and logs, run for now
// on the record of who is across.

#ifndef RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_
#define RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_

#include <cstdint>

#include "plan/crossing_state.h"

// The two ways of moving people during one cycle.
enum class plan_kind : int32_t { escort = 1, shuttle = 2 };

#endif  // RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_
