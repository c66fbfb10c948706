/*
 * Derives the reasons from finished work without planning again, the cycles by walking the greedy
 * log with a running count of people left and trips made, and the returners by scanning the trip
 * list.
 */
#include "plan/reasons.h"

#include <cstdint>

#include "plan/greedy.h"
#include "plan/greedy_cycles.h"
#include "plan/group.h"
#include "plan/trip_list.h"

// The group's size and the boat's come in the order of every planner.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void explain_cycles(int32_t people, int32_t capacity, const cycle_log& log,
                    plan_reasons* reasons) {
  int32_t near = people;
  int32_t trips = 0;
  reasons->cycle_count = 0;
  for (int32_t i = 0; i < log.length && near > 0; ++i) {
    require_bound(reasons->cycle_count < max_people);
    const cycle_entry& entry = log.entries[i];
    cycle_reason& cycle = reasons->cycles[reasons->cycle_count++];
    cycle.near = near;
    cycle.escort = entry.escort;
    cycle.shuttle = entry.shuttle;
    cycle.kept = entry.kept;
    // Cycles of 4, 4 and 1 trips begin at 0, 4 and 8.
    cycle.first_trip = trips;
    cycle.trips = entry.trips;
    trips += entry.trips;
    near = near_after_cycle(near, capacity);
  }
}

void explain_returns(const trip_list& list, int32_t people,
                     plan_reasons* reasons) {
  // Entries from people on are not set, so they must not be read.
  for (int32_t place = 0; place < people; ++place) {
    reasons->returns[place] = false;
  }
  reasons->returner_count = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    const trip& t = list.trips[i];
    if (t.way != trip_way::back) continue;
    for (int32_t k = t.first; k < t.first + t.count; ++k) {
      const int32_t place = list.names[k];
      // Somebody who returns several times is counted once.
      if (reasons->returns[place]) continue;
      reasons->returns[place] = true;
      ++reasons->returner_count;
    }
  }
}
