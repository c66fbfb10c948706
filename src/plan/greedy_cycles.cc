#include "plan/greedy_cycles.h"

#include <algorithm>

namespace {

bool all_across(const crossing_state& state, int32_t people) {
  return state.across_count == people;
}

void board(crossing_state* state, int32_t rank, move_sink* sink) {
  state->far_side[rank] = 1;
  ++state->across_count;
  sink->person_boards(rank);
}

void bring_back(crossing_state* state, const int32_t* times, int32_t rank,
                move_sink* sink) {
  state->far_side[rank] = 0;
  --state->across_count;
  state->near_top = std::max(state->near_top, rank + 1);
  state->total_time += times[rank];
  sink->person_returns(rank);
}

// Boards near-side ranks from the slowest down until the boat's free seats
// are taken.  Returns the first rank picked, which is the slowest aboard, or
// -1 when nobody was left to pick.  The scan starts below near_top, so it
// passes only the fast group's ranks that are across.
int32_t board_slowest(crossing_state* state, move_sink* sink, int32_t seats) {
  int32_t first = -1;
  int32_t rank = state->near_top - 1;
  for (; rank >= 0 && seats > 0; --rank) {
    if (state->far_side[rank] != 0) continue;
    board(state, rank, sink);
    if (first < 0) first = rank;
    --seats;
  }
  state->near_top = rank + 1;
  return first;
}

int32_t lowest_across(const crossing_state& state, int32_t capacity) {
  for (int32_t rank = 0; rank < capacity; ++rank) {
    if (state.far_side[rank] != 0) return rank;
  }
  return -1;
}

}  // namespace

void reset_state(crossing_state* state, int32_t people) {
  std::fill(state->far_side, state->far_side + people, 0);
  state->across_count = 0;
  state->near_top = people;
  state->total_time = 0;
}

void run_escort_cycle(crossing_state* state, const int32_t* times,
                      int32_t people, int32_t capacity, move_sink* sink) {
  for (int32_t trip = 0; trip < capacity; ++trip) {
    sink->trip_begins();
    board(state, 0, sink);
    int32_t slowest = board_slowest(state, sink, capacity - 1);
    // Only a lone traveller (one person in all) crosses without an escort.
    state->total_time += times[slowest < 0 ? 0 : slowest];
    if (all_across(*state, people)) return;
    bring_back(state, times, 0, sink);
  }
}

// The first trip boards the fast group from the fastest up, so its price is
// the last one boarded; every later trip picks from the slowest down, so its
// price is the first one picked.  The cycle closes with its capacity-th
// return, leaving the boat on the near side.
void run_shuttle_cycle(crossing_state* state, const int32_t* times,
                       int32_t people, int32_t capacity, move_sink* sink) {
  sink->trip_begins();
  int32_t last = 0;
  for (int32_t rank = 0; rank < capacity; ++rank) {
    if (state->far_side[rank] != 0) continue;
    board(state, rank, sink);
    last = rank;
  }
  state->total_time += times[last];
  for (int32_t j = 0; j < capacity && !all_across(*state, people); ++j) {
    bring_back(state, times, lowest_across(*state, capacity), sink);
    if (j == capacity - 1) return;
    sink->trip_begins();
    state->total_time += times[board_slowest(state, sink, capacity)];
  }
}

// Every trip but the last takes the escort and capacity - 1 others, the
// slowest left.
int64_t escort_cycle_price(const int32_t* times, int32_t near,
                           int32_t capacity) {
  int64_t price = 0;
  for (int32_t trip = 0; trip < capacity; ++trip) {
    price += times[near - 1];
    if (near <= capacity) break;
    price += times[0];
    near -= capacity - 1;
  }
  return price;
}

// Once the fast group has crossed, the near side is always its ranks below
// fast and the slow ones from capacity up to slow_top.  A return brings back
// the lowest rank across, which is fast; a forward trip takes the slow ones
// from the top, then fills its seats with the fast ones from the top.
int64_t shuttle_cycle_price(const int32_t* times, int32_t near,
                            int32_t capacity) {
  if (near <= capacity) return times[near - 1];
  int64_t price = times[capacity - 1];
  int32_t fast = 0;
  int32_t slow_top = near;
  for (int32_t j = 0; j < capacity; ++j) {
    price += times[fast++];
    if (j == capacity - 1) break;
    const int32_t slow = std::min(slow_top - capacity, capacity);
    price += slow > 0 ? times[slow_top - 1] : times[fast - 1];
    slow_top -= slow;
    fast -= std::min(capacity - slow, fast);
    if (fast == 0 && slow_top == capacity) break;
  }
  return price;
}

int32_t near_after_cycle(int32_t near, int32_t capacity) {
  const int32_t moved = capacity * (capacity - 1);
  return near <= moved + 1 ? 0 : near - moved;
}
