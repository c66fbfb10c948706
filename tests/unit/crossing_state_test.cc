#include "plan/crossing_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Counts what a cycle does: its trips, who boards and who comes back.
class counting_sink final : public move_sink {
 public:
  counting_sink() = default;
  counting_sink(const counting_sink&) = delete;
  counting_sink& operator=(const counting_sink&) = delete;
  void trip_begins() override { ++trips; }
  void person_boards(int32_t /*rank*/) override { ++boarded; }
  void person_returns(int32_t /*rank*/) override {
    ++trips;
    ++returned;
  }
  int32_t trips = 0;
  int32_t boarded = 0;
  int32_t returned = 0;
};

// Whether the near side holds exactly the fastest, ranks 0 to
// people - across_count - 1.
bool near_side_is_the_fastest(const crossing_state& state, int32_t people) {
  const int32_t near = people - state.across_count;
  for (int32_t rank = 0; rank < people; ++rank) {
    if (state.far_side[rank] != (rank < near ? 0 : 1)) return false;
  }
  return true;
}

// What the callers of the cycles rely on, from a fresh state and whatever
// the cycles run before: the near side is always the fastest, both cycles
// from one state leave it alike, a cycle that does not finish moves
// capacity * (capacity - 1) across for good, and one finishes exactly when
// at most one more than that are left.
TEST(CrossingStateTest, EveryCycleLeavesTheFastestOnTheNearSide) {
  std::mt19937 random(7);
  for (int run = 0; run < 400; ++run) {
    const auto people =
        static_cast<int32_t>(std::uniform_int_distribution<>(2, 50)(random));
    const auto capacity = static_cast<int32_t>(
        std::uniform_int_distribution<>(2, people)(random));
    std::vector<int32_t> times(static_cast<size_t>(people));
    int32_t time = std::uniform_int_distribution<>(-3, 3)(random);
    for (int32_t& t : times) {
      time += std::uniform_int_distribution<>(0, 9)(random);
      t = time;
    }
    SCOPED_TRACE("run " + std::to_string(run) + ": " + std::to_string(people) +
                 " people, capacity " + std::to_string(capacity));
    crossing_state state = fresh_state();
    for (int cycle = 0; state.across_count < people; ++cycle) {
      ASSERT_LT(cycle, max_people);
      const int32_t near = people - state.across_count;
      crossing_state by_escort = state;
      crossing_state by_shuttle = state;
      counting_sink escort;
      counting_sink shuttle;
      run_escort_cycle(&by_escort, times.data(), people, capacity, &escort);
      run_shuttle_cycle(&by_shuttle, times.data(), people, capacity, &shuttle);
      EXPECT_EQ(by_escort.across_count, by_shuttle.across_count);
      EXPECT_TRUE(near_side_is_the_fastest(by_escort, people));
      EXPECT_TRUE(near_side_is_the_fastest(by_shuttle, people));
      const int32_t moved = capacity * (capacity - 1);
      const bool finishes = near <= moved + 1;
      EXPECT_EQ(finishes ? people : state.across_count + moved,
                by_escort.across_count);
      for (const counting_sink* sink : {&escort, &shuttle}) {
        EXPECT_EQ(by_escort.across_count - state.across_count,
                  sink->boarded - sink->returned);
      }
      if (!finishes) {
        EXPECT_EQ(2 * capacity, escort.trips);
        EXPECT_EQ(2 * capacity, shuttle.trips);
      }
      state = std::uniform_int_distribution<>(0, 1)(random) == 0 ? by_escort
                                                                 : by_shuttle;
    }
  }
}

}  // namespace
