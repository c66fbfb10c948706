// Which planner lays out the crossing, and the name it goes by.

#ifndef RIVER_CROSSING_PLAN_PLAN_MODE_H_
#define RIVER_CROSSING_PLAN_PLAN_MODE_H_

// How the crossing is planned: by the greedy cycle rule, or as a shortest
// schedule, which needs times that are not negative; or a plan that no
// planner made, given to be checked and shown beside a shortest one.
enum class plan_mode { greedy, shortest, checked };

// The plan's name as every format spells it, in small letters: "greedy",
// "shortest" or "checked".
constexpr const char* plan_name(plan_mode mode) {
  return mode == plan_mode::shortest  ? "shortest"
         : mode == plan_mode::checked ? "checked"
                                      : "greedy";
}

#endif  // RIVER_CROSSING_PLAN_PLAN_MODE_H_
