#include "plan/greedy.h"

// Both cycles run from the same state and leave the same people across, so
// the planner prices them from how many are left and never moves anybody.
// Every cycle that does not finish moves at least two people for good, so the
// log never fills up; the bound is checked as every table's is, so that a
// caller that breaks it stops the program instead of getting a plan cut
// short that would pass for a whole one.
// The group's size and the boat's come in the order of every planner.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
int64_t plan_cycles(const int32_t* times, int32_t people, int32_t capacity,
                    cycle_log* log) {
  int64_t total = 0;
  log->length = 0;
  for (int32_t near = people; near > 0;
       near = near_after_cycle(near, capacity)) {
    require_bound(log->length < max_cycles);
    cycle_entry& entry = log->entries[log->length++];
    int32_t escort_trips = 0;
    int32_t shuttle_trips = 0;
    entry.escort = escort_cycle_price(times, near, capacity, &escort_trips);
    entry.shuttle = shuttle_cycle_price(times, near, capacity, &shuttle_trips);
    const bool escort = entry.escort <= entry.shuttle;
    entry.kept = escort ? cycle_kind::escort : cycle_kind::shuttle;
    entry.trips = escort ? escort_trips : shuttle_trips;
    total += escort ? entry.escort : entry.shuttle;
  }
  return total;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void replay_cycles(const int32_t* times, int32_t people, int32_t capacity,
                   const cycle_log& log, trip_recorder* recorder) {
  int32_t near = people;
  for (int32_t i = 0; i < log.length && near > 0; ++i) {
    if (log.entries[i].kept == cycle_kind::escort) {
      run_escort_cycle(times, near, capacity, recorder);
    } else {
      run_shuttle_cycle(times, near, capacity, recorder);
    }
    near = near_after_cycle(near, capacity);
  }
}
