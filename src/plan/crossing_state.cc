#include "plan/crossing_state.h"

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
  state->total_time += times[rank];
  sink->person_returns(rank);
}

// Boards near-side ranks from the slowest down until the boat's free seats
// are taken.  Returns the first rank picked, which is the slowest aboard, or
// -1 when nobody was left to pick.
int32_t board_slowest(crossing_state* state, int32_t people, move_sink* sink,
                      int32_t seats) {
  int32_t first = -1;
  for (int32_t rank = people - 1; rank >= 0 && seats > 0; --rank) {
    if (state->far_side[rank] != 0) continue;
    board(state, rank, sink);
    if (first < 0) first = rank;
    --seats;
  }
  return first;
}

int32_t lowest_across(const crossing_state& state, int32_t capacity) {
  for (int32_t rank = 0; rank < capacity; ++rank) {
    if (state.far_side[rank] != 0) return rank;
  }
  return -1;
}

}  // namespace

crossing_state fresh_state() { return crossing_state{}; }

void run_escort_cycle(crossing_state* state, const int32_t* times,
                      int32_t people, int32_t capacity, move_sink* sink) {
  for (int32_t trip = 0; trip < capacity; ++trip) {
    sink->trip_begins();
    board(state, 0, sink);
    int32_t slowest = board_slowest(state, people, sink, capacity - 1);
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
    state->total_time += times[board_slowest(state, people, sink, capacity)];
  }
}
