// The two cycles as the rule states them, on a record of who is across, and
// the greedy rule that runs both on trial states and keeps the cheaper one's.
// The planner works from how many people are left instead; the tests hold it
// to these.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_CYCLE_MODEL_H_
#define RIVER_CROSSING_TESTS_SUPPORT_CYCLE_MODEL_H_

#include <cstdint>
#include <string>
#include <vector>

#include "plan/move_sink.h"

// Who is across, by rank, and what the trips so far have cost.
struct model_state {
  std::vector<int> far_side;  // 1 when that rank is across
  int32_t across_count = 0;
  int64_t total_time = 0;
};

// A state of people with nobody across.
model_state fresh_model(int32_t people);

// One escort cycle: up to capacity trips, each of the fastest and the
// slowest left, scanned from the top; the fastest comes back.
// REQUIRES: times ascending; the near side holds the fastest ranks.
void model_escort_cycle(model_state* state, const std::vector<int32_t>& times,
                        int32_t capacity, move_sink* sink);

// One shuttle cycle: the fast group crosses, then its lowest rank across
// comes back each time, and the slowest left cross between two returns.
// REQUIRES: as for model_escort_cycle.
void model_shuttle_cycle(model_state* state, const std::vector<int32_t>& times,
                         int32_t capacity, move_sink* sink);

// The greedy rule on trial states: each cycle runs both ways from the same
// state, the cheaper one's state goes on, and a tie goes to escort.  Returns
// the choices as 'E' and 'S', and the total in *total.
// REQUIRES: as for model_escort_cycle, from a fresh state.
std::string model_plan(const std::vector<int32_t>& times, int32_t capacity,
                       int64_t* total);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_CYCLE_MODEL_H_
