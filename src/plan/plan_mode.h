// Which planner lays out the crossing, and the name it goes by.

#ifndef RIVER_CROSSING_PLAN_PLAN_MODE_H_
#define RIVER_CROSSING_PLAN_PLAN_MODE_H_

// How the crossing is planned: by the greedy cycle rule, or as a shortest
// schedule, which needs times that are not negative.
enum class plan_mode { greedy, shortest };

// The plan's name as every format spells it, in small letters: "greedy" or
// "shortest".
constexpr const char* plan_name(plan_mode mode) {
  return mode == plan_mode::shortest ? "shortest" : "greedy";
}

#endif  // RIVER_CROSSING_PLAN_PLAN_MODE_H_
