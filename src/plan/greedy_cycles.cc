#include "plan/greedy_cycles.h"

#include <algorithm>

namespace {

// Takes the events where only the price and the number of trips are
// wanted; its calls are direct, so they cost next to nothing once inlined.
struct trip_count {
  void trip_begins() { ++trips; }
  void person_boards(int32_t /*rank*/) {}
  void person_returns(int32_t /*rank*/) { ++trips; }
  int32_t trips = 0;
};

// Every trip but the last takes the escort and capacity - 1 others, the
// slowest left, so the slowest aboard is the first of them.
template <typename sink_type>
int64_t escort_cycle(const int32_t* times, int32_t near, int32_t capacity,
                     sink_type* sink) {
  int64_t price = 0;
  for (int32_t trip = 0; trip < capacity; ++trip) {
    sink->trip_begins();
    sink->person_boards(0);
    const int32_t others = std::min(near, capacity) - 1;
    for (int32_t k = 1; k <= others; ++k) sink->person_boards(near - k);
    price += times[near - 1];
    if (near <= capacity) break;
    sink->person_returns(0);
    price += times[0];
    near -= others;
  }
  return price;
}

// The first trip boards the fast group from the fastest up, so its price is
// its last one.  From then on the near side is always the fast group's ranks
// below fast and the slow ones from capacity up to slow_top.  A return
// brings back the lowest rank across, which is fast; a forward trip takes
// the slow ones from the top, then fills its seats with the fast ones from
// the top, so its price is the first one picked.  The cycle closes with its
// capacity-th return, leaving the boat on the near side.
template <typename sink_type>
int64_t shuttle_cycle(const int32_t* times, int32_t near, int32_t capacity,
                      sink_type* sink) {
  const int32_t group = std::min(near, capacity);
  sink->trip_begins();
  for (int32_t rank = 0; rank < group; ++rank) sink->person_boards(rank);
  int64_t price = times[group - 1];
  if (near == group) return price;
  int32_t fast = 0;
  int32_t slow_top = near;
  for (int32_t j = 0; j < capacity; ++j) {
    sink->person_returns(fast);
    price += times[fast++];
    if (j == capacity - 1) break;
    const int32_t slow = std::min(slow_top - capacity, capacity);
    const int32_t fast_aboard = std::min(capacity - slow, fast);
    sink->trip_begins();
    for (int32_t k = 1; k <= slow; ++k) sink->person_boards(slow_top - k);
    for (int32_t k = 1; k <= fast_aboard; ++k) sink->person_boards(fast - k);
    price += slow > 0 ? times[slow_top - 1] : times[fast - 1];
    slow_top -= slow;
    fast -= fast_aboard;
    if (fast == 0 && slow_top == capacity) break;
  }
  return price;
}

}  // namespace

int64_t run_escort_cycle(const int32_t* times, int32_t near, int32_t capacity,
                         move_sink* sink) {
  return escort_cycle(times, near, capacity, sink);
}

int64_t run_shuttle_cycle(const int32_t* times, int32_t near, int32_t capacity,
                          move_sink* sink) {
  return shuttle_cycle(times, near, capacity, sink);
}

int64_t run_escort_cycle(const int32_t* times, int32_t near, int32_t capacity,
                         trip_recorder* recorder) {
  return escort_cycle(times, near, capacity, recorder);
}

int64_t run_shuttle_cycle(const int32_t* times, int32_t near, int32_t capacity,
                          trip_recorder* recorder) {
  return shuttle_cycle(times, near, capacity, recorder);
}

int64_t escort_cycle_price(const int32_t* times, int32_t near, int32_t capacity,
                           int32_t* trips) {
  trip_count count;
  const int64_t price = escort_cycle(times, near, capacity, &count);
  *trips = count.trips;
  return price;
}

int64_t shuttle_cycle_price(const int32_t* times, int32_t near,
                            int32_t capacity, int32_t* trips) {
  trip_count count;
  const int64_t price = shuttle_cycle(times, near, capacity, &count);
  *trips = count.trips;
  return price;
}
