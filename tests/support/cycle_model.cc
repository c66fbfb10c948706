/*
 * Plays the greedy rule on explicit records of who is across. Each cycle moves ranks through board
 * and bring_back, which keep far_side and across_count in step and report the move to the sink; a
 * return adds its own cost, while a forward trip is priced by the cycle once its slowest passenger
 * is known. The plan runs both cycles from equal states and copies the winner over the loser, so
 * the two trials start level again.
 */
#include "support/cycle_model.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool all_across(const model_state& state) {
  return static_cast<size_t>(state.across_count) == state.far_side.size();
}

void board(model_state* state, int32_t rank, move_sink* sink) {
  state->far_side[static_cast<size_t>(rank)] = 1;
  ++state->across_count;
  sink->person_boards(rank);
}

void bring_back(model_state* state, const std::vector<int32_t>& times,
                int32_t rank, move_sink* sink) {
  state->far_side[static_cast<size_t>(rank)] = 0;
  --state->across_count;
  state->total_time += times[static_cast<size_t>(rank)];
  sink->person_returns(rank);
}

// Boards near-side ranks from the slowest down into the free seats and
// returns the first one picked, or -1 when nobody was left.
int32_t board_slowest(model_state* state, move_sink* sink, int32_t seats) {
  int32_t first = -1;
  for (auto rank = static_cast<int32_t>(state->far_side.size()) - 1;
       rank >= 0 && seats > 0; --rank) {
    if (state->far_side[static_cast<size_t>(rank)] != 0) continue;
    board(state, rank, sink);
    if (first < 0) first = rank;
    --seats;
  }
  return first;
}

int32_t lowest_across(const model_state& state, int32_t capacity) {
  for (int32_t rank = 0; rank < capacity; ++rank) {
    if (state.far_side[static_cast<size_t>(rank)] != 0) return rank;
  }
  return -1;
}

}  // namespace

model_state fresh_model(int32_t people) {
  model_state state;
  state.far_side.assign(static_cast<size_t>(people), 0);
  return state;
}

void model_escort_cycle(model_state* state, const std::vector<int32_t>& times,
                        int32_t capacity, move_sink* sink) {
  for (int32_t trip = 0; trip < capacity; ++trip) {
    sink->trip_begins();
    board(state, 0, sink);
    const int32_t slowest = board_slowest(state, sink, capacity - 1);
    // A result of -1 means that the fastest crossed alone, at the price of rank 0.
    state->total_time += times[static_cast<size_t>(slowest < 0 ? 0 : slowest)];
    if (all_across(*state)) return;
    bring_back(state, times, 0, sink);
  }
}

void model_shuttle_cycle(model_state* state, const std::vector<int32_t>& times,
                         int32_t capacity, move_sink* sink) {
  sink->trip_begins();
  // Rank 0 is near when a cycle starts, so last names someone who really boards.
  int32_t last = 0;
  // Ranks below capacity index far_side directly, so capacity must not exceed the number of
  // people.
  for (int32_t rank = 0; rank < capacity; ++rank) {
    if (state->far_side[static_cast<size_t>(rank)] != 0) continue;
    board(state, rank, sink);
    last = rank;
  }
  state->total_time += times[static_cast<size_t>(last)];
  for (int32_t j = 0; j < capacity && !all_across(*state); ++j) {
    // At most j of the fast group have come back before this point, and j is below capacity, so
    // one of them is still across and the result is not -1.
    bring_back(state, times, lowest_across(*state, capacity), sink);
    if (j == capacity - 1) return;
    sink->trip_begins();
    // Somebody has just come back, so at least one person boards and the index is valid.
    const int32_t slowest = board_slowest(state, sink, capacity);
    state->total_time += times[static_cast<size_t>(slowest)];
  }
}

std::string model_plan(const std::vector<int32_t>& times, int32_t capacity,
                       int64_t* total) {
  model_state by_escort = fresh_model(static_cast<int32_t>(times.size()));
  model_state by_shuttle = by_escort;
  silent_sink silent;
  std::string log;
  while (!all_across(by_escort)) {
    model_escort_cycle(&by_escort, times, capacity, &silent);
    model_shuttle_cycle(&by_shuttle, times, capacity, &silent);
    // For times 1 2 5 10 and capacity 2, the first cycle costs 17 by escort and 15 by shuttle, so
    // 'S' is logged. The second brings both to 17, and the tie logs 'E': the plan is "SE" with
    // total 17.
    if (by_escort.total_time <= by_shuttle.total_time) {
      by_shuttle = by_escort;
      log += 'E';
    } else {
      by_escort = by_shuttle;
      log += 'S';
    }
  }
  *total = by_escort.total_time;
  return log;
}
