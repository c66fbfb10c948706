// Plans a group's crossing with the planner asked for and lays it out as a
// list of trips, which with its planner and its total is all that the
// formats need.

#ifndef RIVER_CROSSING_PLAN_PLAN_H_
#define RIVER_CROSSING_PLAN_PLAN_H_

#include <cstdint>

#include "plan/plan_mode.h"
#include "plan/reasons.h"
#include "plan/trip_list.h"

// A plan made for a group, as the formats take it.
struct shown_plan {
  plan_mode mode;
  const trip_list* list;        // null where only the summary was made
  int64_t total;                // what plan_crossing returned for list
  const plan_reasons* reasons;  // why the plan is so, or null: not asked
  int32_t trips;                // how many trips the plan makes
};

// What a summary row says of a plan: its total and how many trips it makes.
struct plan_summary {
  int64_t total;
  int32_t trips;
};

// Plans the crossing into *list and returns its total time.  A boat larger
// than the group carries the whole group, and no more.  No total can leave
// 64 bits: it adds up at most max_trips times of 32 bits.  Where reasons is
// not null, also says there why the plan is so.
// REQUIRES: group ordered (order_group); group.capacity >= 2; times not
// negative for plan_mode::shortest.
int64_t plan_crossing(const crossing_group& group, plan_mode mode,
                      trip_list* list, plan_reasons* reasons = nullptr);

// Plans the crossing as plan_crossing does, but only counts its trips, for
// whoever needs no more than that of it.
// REQUIRES: as for plan_crossing.
plan_summary summarize_crossing(const crossing_group& group, plan_mode mode);

#endif  // RIVER_CROSSING_PLAN_PLAN_H_
