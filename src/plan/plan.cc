#include "plan/plan.h"

#include <algorithm>

#include "plan/greedy.h"
#include "plan/shortest.h"

static_assert(int64_t{max_trips} * INT32_MIN > INT64_MIN &&
                  int64_t{max_trips} * INT32_MAX < INT64_MAX,
              "a plan's total must fit in 64 bits");

int64_t plan_crossing(const crossing_group& group, plan_mode mode,
                      trip_list* list) {
  const int32_t capacity = std::min(group.capacity, group.people);
  trip_recorder recorder(list, group);
  if (mode == plan_mode::shortest) {
    trip_table table;
    const int64_t total =
        plan_shortest(group.times, group.people, capacity, &table);
    play_trips(table, &recorder);
    return total;
  }
  cycle_log log;
  const int64_t total = plan_cycles(group.times, group.people, capacity, &log);
  replay_cycles(group.times, group.people, capacity, log, &recorder);
  return total;
}
