/*
 * Works out why a plan is as it is: what both kinds of cycle would have cost at each step of a
 * greedy plan, and who brings the boat back in a plan of either mode. The cycles are run again on
 * a record of who is across, so the log must come from the same times, people and capacity. The
 * returns are read from the finished trip list instead.
 */
#include "plan/reasons.h"

#include "plan/crossing_state.h"
#include "plan/move_sink.h"

namespace {

// Counts the trips of the moves it is told of: a forward trip begins
// before its people board, and each return is a trip of its own.
class trip_counter final : public move_sink {
 public:
  trip_counter() = default;
  trip_counter(const trip_counter&) = delete;
  trip_counter& operator=(const trip_counter&) = delete;
  void trip_begins() override { ++trips_; }
  void person_returns(int32_t /*rank*/) override { ++trips_; }
  int32_t trips() const { return trips_; }

 private:
  int32_t trips_ = 0;
};

void run_cycle(plan_kind kind, crossing_state* state, const int32_t* times,
               int32_t people, int32_t capacity, move_sink* sink) {
  if (kind == plan_kind::escort) {
    run_escort_cycle(state, times, people, capacity, sink);
  } else {
    run_shuttle_cycle(state, times, people, capacity, sink);
  }
}

// What one cycle of this kind takes from state, which it leaves as it was.
int64_t price(plan_kind kind, const crossing_state& state, const int32_t* times,
              int32_t people, int32_t capacity) {
  crossing_state trial = state;
  silent_sink silent;
  run_cycle(kind, &trial, times, people, capacity, &silent);
  // total_time runs on from the earlier cycles, so only the difference is this cycle's price.
  return trial.total_time - state.total_time;
}

}  // namespace

void explain_cycles(const int32_t* times, int32_t people, int32_t capacity,
                    const cycle_log& log, plan_reasons* reasons) {
  crossing_state state = fresh_state();
  int32_t trips = 0;
  reasons->cycle_count = 0;
  for (int32_t i = 0; i < log.length && state.across_count < people; ++i) {
    require_bound(reasons->cycle_count < max_people);
    cycle_reason& cycle = reasons->cycles[reasons->cycle_count++];
    cycle.near = people - state.across_count;
    // Both prices are taken before the kept cycle runs, since that run moves people in state
    // itself.
    cycle.escort = price(plan_kind::escort, state, times, people, capacity);
    cycle.shuttle = price(plan_kind::shuttle, state, times, people, capacity);
    cycle.kept = log.entries[i];
    trip_counter counter;
    run_cycle(cycle.kept, &state, times, people, capacity, &counter);
    // Trips count from 0 and include the returns: with 4 people and a boat for 2, a first escort
    // cycle has first_trip 0 and trips 4, so the next cycle starts at 4.
    cycle.first_trip = trips;
    cycle.trips = counter.trips();
    trips += counter.trips();
  }
}

void explain_returns(const trip_list& list, int32_t people,
                     plan_reasons* reasons) {
  for (int32_t place = 0; place < people; ++place) {
    reasons->returns[place] = false;
  }
  reasons->returner_count = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    const trip& t = list.trips[i];
    if (t.way != trip_way::back) continue;
    for (int32_t k = t.first; k < t.first + t.count; ++k) {
      const int32_t place = list.names[k];
      // Somebody who brings the boat back several times counts once.
      if (reasons->returns[place]) continue;
      reasons->returns[place] = true;
      ++reasons->returner_count;
    }
  }
}
