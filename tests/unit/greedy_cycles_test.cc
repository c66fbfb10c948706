#include "plan/greedy_cycles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plan/group.h"
#include "support/cycle_model.h"
#include "support/recording_sink.h"

namespace {

// Runs the cycles named by `plans` ('E' escort, 'S' shuttle) with the whole
// group on the near side at first; every event goes to *sink.  Returns what
// they take together, and how many are left in *near.
int64_t run_plans(const std::vector<int32_t>& times, int32_t capacity,
                  const std::string& plans, move_sink* sink, int32_t* near) {
  *near = static_cast<int32_t>(times.size());
  int64_t total = 0;
  for (char plan : plans) {
    total += plan == 'E'
                 ? run_escort_cycle(times.data(), *near, capacity, sink)
                 : run_shuttle_cycle(times.data(), *near, capacity, sink);
    *near = near_after_cycle(*near, capacity);
  }
  return total;
}

// The same cycles as the rule states them, on a record of who is across.
model_state run_model(const std::vector<int32_t>& times, int32_t capacity,
                      const std::string& plans, move_sink* sink) {
  model_state state = fresh_model(static_cast<int32_t>(times.size()));
  for (char plan : plans) {
    if (plan == 'E') {
      model_escort_cycle(&state, times, capacity, sink);
    } else {
      model_shuttle_cycle(&state, times, capacity, sink);
    }
  }
  return state;
}

// Keeps who is across from the events of the cycles alone, and counts
// their trips, who boards and who comes back.
class bank_sink final : public move_sink {
 public:
  explicit bank_sink(int32_t people)
      : far_side(static_cast<size_t>(people), 0) {}
  void trip_begins() override { ++trips; }
  void person_boards(int32_t rank) override {
    ++boarded;
    far_side[static_cast<size_t>(rank)] = 1;
  }
  void person_returns(int32_t rank) override {
    ++trips;
    ++returned;
    far_side[static_cast<size_t>(rank)] = 0;
  }
  std::vector<int> far_side;  // 1 when that rank is across
  int32_t trips = 0;
  int32_t boarded = 0;
  int32_t returned = 0;
};

// Whether the near side holds exactly the fastest, ranks 0 to near - 1.
bool near_side_is_the_fastest(const std::vector<int>& far_side, int32_t near) {
  for (size_t rank = 0; rank < far_side.size(); ++rank) {
    if (far_side[rank] != (static_cast<int32_t>(rank) < near ? 0 : 1)) {
      return false;
    }
  }
  return true;
}

std::string far_side_of(const model_state& state) {
  std::string flags;
  for (int side : state.far_side) flags += static_cast<char>('0' + side);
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
    const auto people = static_cast<int32_t>(c.times.size());
    const auto across =
        static_cast<int32_t>(std::count(c.far_side, c.far_side + people, '1'));
    recording_sink sink(c.times.data());
    int32_t near = 0;
    EXPECT_EQ(c.total, run_plans(c.times, c.capacity, c.plans, &sink, &near));
    EXPECT_EQ(c.events, sink.events);
    EXPECT_EQ(people - across, near);
    recording_sink model_sink(c.times.data());
    const model_state state =
        run_model(c.times, c.capacity, c.plans, &model_sink);
    EXPECT_EQ(c.events, model_sink.events);
    EXPECT_EQ(c.far_side, far_side_of(state));
    EXPECT_EQ(across, state.across_count);
    EXPECT_EQ(c.total, state.total_time);
  }
}

// What the planner's counting rests on, from the whole group on the near
// side and whatever cycles ran before, as the events alone show it: the
// near side is always the fastest, both cycles from one count leave it
// alike, a cycle that does not finish moves capacity * (capacity - 1)
// across for good in 2 * capacity trips, and one finishes exactly when at
// most one more than that are left.
TEST(GreedyCyclesTest, EveryCycleLeavesTheFastestOnTheNearSide) {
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
    bank_sink state(people);
    int32_t near = people;
    for (int cycle = 0; near > 0; ++cycle) {
      ASSERT_LT(cycle, max_people);
      bank_sink by_escort = state;
      bank_sink by_shuttle = state;
      by_escort.trips = by_escort.boarded = by_escort.returned = 0;
      by_shuttle.trips = by_shuttle.boarded = by_shuttle.returned = 0;
      run_escort_cycle(times.data(), near, capacity, &by_escort);
      run_shuttle_cycle(times.data(), near, capacity, &by_shuttle);
      const int32_t moved = capacity * (capacity - 1);
      const bool finishes = near <= moved + 1;
      const int32_t left = near_after_cycle(near, capacity);
      EXPECT_EQ(finishes ? 0 : near - moved, left);
      for (const bank_sink* sink : {&by_escort, &by_shuttle}) {
        EXPECT_TRUE(near_side_is_the_fastest(sink->far_side, left));
        EXPECT_EQ(near - left, sink->boarded - sink->returned);
        if (!finishes) {
          EXPECT_EQ(2 * capacity, sink->trips);
        }
      }
      state = std::uniform_int_distribution<>(0, 1)(random) == 0 ? by_escort
                                                                 : by_shuttle;
      near = left;
    }
  }
}

// A cycle depends on nothing but the near side, which is always the fastest
// people: from a fresh record of just those people, the model must report
// the same trips, cost what the price says and leave as many on the near
// side as near_after_cycle says.  Narrow ranges make ties, where a cycle
// might slip by taking one equal time for another rank's.
TEST(GreedyCyclesTest, CyclesAreTheRulesOnARecordOfWhoIsAcross) {
  std::mt19937 random(27);
  for (int round = 0; round < 400; ++round) {
    const int32_t near = 2 + static_cast<int32_t>(random() % 49);
    const int32_t top = round % 3 == 0 ? 3 : 1000000;
    std::uniform_int_distribution<int32_t> spread(round % 5 == 0 ? -4 : 0, top);
    std::vector<int32_t> times(static_cast<size_t>(near));
    for (int32_t& t : times) t = spread(random);
    std::sort(times.begin(), times.end());
    for (int32_t capacity = 2; capacity <= near; ++capacity) {
      SCOPED_TRACE(::testing::PrintToString(times) + " with capacity " +
                   std::to_string(capacity));
      const int32_t left = near_after_cycle(near, capacity);
      for (const char* plan : {"E", "S"}) {
        recording_sink sink(times.data());
        int32_t after = 0;
        const int64_t total = run_plans(times, capacity, plan, &sink, &after);
        recording_sink model_sink(times.data());
        const model_state state = run_model(times, capacity, plan, &model_sink);
        EXPECT_EQ(model_sink.events, sink.events) << plan;
        EXPECT_EQ(state.total_time, total) << plan;
        EXPECT_EQ(near - left, state.across_count) << plan;
        int32_t trips = 0;
        EXPECT_EQ(total, *plan == 'E' ? escort_cycle_price(times.data(), near,
                                                           capacity, &trips)
                                      : shuttle_cycle_price(times.data(), near,
                                                            capacity, &trips))
            << plan;
        bank_sink counted(near);
        run_plans(times, capacity, plan, &counted, &after);
        EXPECT_EQ(counted.trips, trips) << plan;
      }
    }
  }
  const int32_t lone[] = {42};
  int32_t trips = 0;
  EXPECT_EQ(42, escort_cycle_price(lone, 1, 1, &trips));
  EXPECT_EQ(1, trips);
  EXPECT_EQ(42, shuttle_cycle_price(lone, 1, 1, &trips));
  EXPECT_EQ(1, trips);
  EXPECT_EQ(0, near_after_cycle(1, 1));
}

}  // namespace
