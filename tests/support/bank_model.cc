/*
 * Works out a single escort or shuttle cycle from a given start bank, giving its trips and their
 * cost. The start bank is first turned into ranks over the sorted times; a cycle then opens a
 * trip, boards ranks into the last trip listed and sends one person back, all on one shared state.
 * A forward trip has to be opened before anyone boards, since boarding writes to the last trip. A
 * separate step applies a trip to a plain list of start-bank times, so that cycles can be chained.
 */
#include "support/bank_model.h"

#include <algorithm>

namespace {

// The group by rank, the fastest first, with who stands where.  Of people
// with equal times, the fastest ranks are the ones on the start bank.
struct model_state {
  std::vector<int64_t> times;  // ascending
  std::vector<bool> near;
  int capacity;
  model_cycle cycle;

  bool all_across() const {
    return std::none_of(near.begin(), near.end(), [](bool n) { return n; });
  }
  void begin_trip() { cycle.trips.push_back(printed_trip{true, {}}); }
  void board(size_t rank) {
    near[rank] = false;
    cycle.trips.back().times.push_back(times[rank]);
  }
  void come_back(size_t rank) {
    near[rank] = true;
    cycle.trips.push_back(printed_trip{false, {times[rank]}});
    cycle.cost += times[rank];
  }
  // Boards the slowest still on the start bank until the boat holds
  // capacity, and pays the first of them, or pays the lone traveller.
  void board_slowest() {
    bool paid = false;
    for (size_t rank = times.size(); rank-- > 0;) {
      if (cycle.trips.back().times.size() == static_cast<size_t>(capacity)) {
        break;
      }
      if (!near[rank]) continue;
      if (!paid) cycle.cost += times[rank];
      paid = true;
      board(rank);
    }
    // Nobody else was left to board, so the one already aboard, the fastest in an escort trip,
    // sets the price.
    if (!paid) cycle.cost += cycle.trips.back().times.front();
  }
};

model_state start_state(const std::vector<int32_t>& given,
                        const std::vector<int64_t>& start, int capacity) {
  model_state s;
  s.times.assign(given.begin(), given.end());
  std::sort(s.times.begin(), s.times.end());
  s.near.assign(s.times.size(), false);
  // The shuttle uses capacity as a bound on ranks, so it may not exceed the size of the group.
  s.capacity = std::min(capacity, static_cast<int>(s.times.size()));
  for (const int64_t time : start) {
    for (size_t rank = 0; rank < s.times.size(); ++rank) {
      if (s.times[rank] == time && !s.near[rank]) {
        s.near[rank] = true;
        break;
      }
    }
  }
  return s;
}

}  // namespace

model_cycle model_escort(const std::vector<int32_t>& times,
                         const std::vector<int64_t>& start, int capacity) {
  model_state s = start_state(times, start, capacity);
  // With times 1 2 5 10 all at the start and capacity 2, the trips cost 10 + 1 + 5 + 1 = 17 and
  // leave 1 and 2 behind.
  for (int trip = 0; trip < s.capacity; ++trip) {
    s.begin_trip();
    s.board(0);
    s.board_slowest();
    if (s.all_across()) break;
    s.come_back(0);
  }
  return s.cycle;
}

model_cycle model_shuttle(const std::vector<int32_t>& times,
                          const std::vector<int64_t>& start, int capacity) {
  model_state s = start_state(times, start, capacity);
  const size_t fast = static_cast<size_t>(s.capacity);
  s.begin_trip();
  for (size_t rank = 0; rank < fast; ++rank) {
    if (s.near[rank]) s.board(rank);
  }
  // Ranks boarded in ascending order, so the last one aboard is the slowest.
  s.cycle.cost += s.cycle.trips.back().times.back();
  for (size_t j = 0; j < fast && !s.all_across(); ++j) {
    size_t back = 0;
    while (back + 1 < fast && s.near[back]) ++back;
    s.come_back(back);
    // The last return ends the cycle with the boat on the start bank, ready for the next one.
    if (j + 1 == fast) break;
    s.begin_trip();
    s.board_slowest();
  }
  return s.cycle;
}

void move_across(const printed_trip& trip, std::vector<int64_t>* start) {
  for (const int64_t time : trip.times) {
    if (!trip.forward) {
      start->push_back(time);
      continue;
    }
    // Only one entry goes per passenger; others with the same time stay.
    const auto at = std::find(start->begin(), start->end(), time);
    if (at != start->end()) start->erase(at);
  }
  std::sort(start->begin(), start->end());
}
