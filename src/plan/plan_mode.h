// Which planner lays out the crossing.

#ifndef RIVER_CROSSING_PLAN_PLAN_MODE_H_
#define RIVER_CROSSING_PLAN_PLAN_MODE_H_

// How the crossing is planned: by the greedy cycle rule, or as a shortest
// schedule, which needs times that are not negative.
enum class plan_mode { greedy, shortest };

#endif  // RIVER_CROSSING_PLAN_PLAN_MODE_H_
