#include "plan/greedy.h"

// Both trial states carry the whole history of the plan and are equal when a
// cycle starts, so comparing their totals compares the two cycles just run.
// Every cycle that does not finish moves at least two people for good, so the
// log never fills up; the bound on it only guards against a broken caller.
int64_t plan_cycles(const int32_t* times, int32_t people, int32_t capacity,
                    cycle_log* log) {
  crossing_state by_escort = fresh_state();
  crossing_state by_shuttle = fresh_state();
  silent_sink silent;
  log->length = 0;
  while (by_escort.across_count < people && log->length < max_people) {
    run_escort_cycle(&by_escort, times, people, capacity, &silent);
    run_shuttle_cycle(&by_shuttle, times, people, capacity, &silent);
    if (by_escort.total_time <= by_shuttle.total_time) {
      by_shuttle = by_escort;
      log->entries[log->length++] = plan_kind::escort;
    } else {
      by_escort = by_shuttle;
      log->entries[log->length++] = plan_kind::shuttle;
    }
  }
  return by_escort.total_time;
}

void replay_cycles(const int32_t* times, int32_t people, int32_t capacity,
                   const cycle_log& log, move_sink* sink) {
  crossing_state state = fresh_state();
  for (int32_t i = 0; i < log.length && state.across_count < people; ++i) {
    if (log.entries[i] == plan_kind::escort) {
      run_escort_cycle(&state, times, people, capacity, sink);
    } else {
      run_shuttle_cycle(&state, times, people, capacity, sink);
    }
  }
}
