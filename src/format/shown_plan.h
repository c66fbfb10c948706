// A plan made for a group, as the formats that show more than one plan take
// it.

#ifndef RIVER_CROSSING_FORMAT_SHOWN_PLAN_H_
#define RIVER_CROSSING_FORMAT_SHOWN_PLAN_H_

#include <cstdint>

#include "plan/plan_mode.h"
#include "plan/trip_list.h"

struct shown_plan {
  plan_mode mode;
  const trip_list* list;
  int64_t total;
};

#endif  // RIVER_CROSSING_FORMAT_SHOWN_PLAN_H_
