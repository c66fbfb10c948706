#include "plan/greedy_cycles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/recording_sink.h"

namespace {

// Runs the cycles named by `plans` ('E' escort, 'S' shuttle) from a fresh
// state and returns the final state; every event goes to *sink.
crossing_state run_plans(const std::vector<int32_t>& times, int32_t capacity,
                         const std::string& plans, move_sink* sink) {
  const int32_t people = static_cast<int32_t>(times.size());
  crossing_state state = fresh_state();
  for (char plan : plans) {
    if (plan == 'E') {
      run_escort_cycle(&state, times.data(), people, capacity, sink);
    } else {
      run_shuttle_cycle(&state, times.data(), people, capacity, sink);
    }
  }
  return state;
}

std::string far_side_of(const crossing_state& state, int32_t people) {
  std::string flags;
  for (int32_t rank = 0; rank < people; ++rank) {
    flags += static_cast<char>('0' + state.far_side[rank]);
  }
  return flags;
}

TEST(GreedyCyclesTest, CyclesMoveAndPricePeople) {
  static const struct {
    std::vector<int32_t> times;  // ascending
    int32_t capacity;
    const char* plans;
    const char* events;
    const char* far_side;
    int64_t total;
  } cases[] = {
      // Capacity equal to people: one trip, in either boarding order.
      {{1, 4, 7}, 3, "E", "go 1 7 4", "111", 7},
      {{1, 4, 7}, 3, "S", "go 1 4 7", "111", 7},
      {{1, 2, 5, 10}, 2, "E", "go 1 10 | back 1 | go 1 5 | back 1", "0011", 17},
      {{1, 2, 5, 10}, 2, "S", "go 1 2 | back 1 | go 10 5 | back 2", "0011", 15},
      // The second cycle starts from the state the first one left.
      {{1, 2, 5, 10},
       2,
       "SE",
       "go 1 2 | back 1 | go 10 5 | back 2 | go 1 2",
       "1111",
       17},
      {{1, 2, 5, 10},
       2,
       "SS",
       "go 1 2 | back 1 | go 10 5 | back 2 | go 1 2",
       "1111",
       17},
      // The shuttle's last trip takes fast-group members once the slow ones
      // are across, the one who just returned included.
      {{1, 3, 6, 8, 12, 15, 20},
       3,
       "S",
       "go 1 3 6 | back 1 | go 20 15 12 | back 3 | go 8 3 1",
       "1111111",
       38},
      {{1, 3, 6, 8, 12, 15, 20},
       3,
       "E",
       "go 1 20 15 | back 1 | go 1 12 8 | back 1 | go 1 6 3",
       "1111111",
       40},
      // A shuttle cycle that does not finish closes with capacity returns and
      // leaves the fastest on the near side.
      {{1, 2, 3, 4, 5, 6, 7, 8},
       3,
       "S",
       "go 1 2 3 | back 1 | go 8 7 6 | back 2 | go 5 4 2 | back 2",
       "00111111",
       21},
      // Fewer near-side people than the fast group: only they board.
      {{1, 2, 3, 4, 5, 6, 7, 8},
       3,
       "SS",
       "go 1 2 3 | back 1 | go 8 7 6 | back 2 | go 5 4 2 | back 2 | go 1 2",
       "11111111",
       23},
      {{4, 4, 4, 4, 4},
       2,
       "E",
       "go 4 4 | back 4 | go 4 4 | back 4",
       "00011",
       16},
      // Negative and zero times are priced like any other.
      {{-5, 0, 3}, 2, "E", "go -5 3 | back -5 | go -5 0", "111", -2},
      {{-5, 0, 3}, 2, "S", "go -5 0 | back -5 | go 3 -5", "111", -2},
      // A lone traveller crosses alone, at its own price.
      {{42}, 1, "E", "go 42", "1", 42},
      {{42}, 1, "S", "go 42", "1", 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.plans) + " with capacity " +
                 std::to_string(c.capacity) + ": " + c.events);
    recording_sink sink(c.times.data());
    const crossing_state state = run_plans(c.times, c.capacity, c.plans, &sink);
    const int32_t people = static_cast<int32_t>(c.times.size());
    EXPECT_EQ(c.events, sink.events);
    EXPECT_EQ(c.far_side, far_side_of(state, people));
    EXPECT_EQ(std::count(c.far_side, c.far_side + people, '1'),
              state.across_count);
    EXPECT_EQ(c.total, state.total_time);
  }
}

}  // namespace
