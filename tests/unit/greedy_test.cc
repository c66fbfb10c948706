#include "plan/greedy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/cycle_model.h"

namespace {

// The log as a string of 'E' (escort) and 'S' (shuttle), one per cycle.
std::string log_string(const cycle_log& log) {
  std::string kinds;
  for (int32_t i = 0; i < log.length; ++i) {
    kinds += log.entries[i].kept == cycle_kind::escort ? 'E' : 'S';
  }
  return kinds;
}

TEST(GreedyTest, KeepsTheCheaperCycleAndTiesGoToEscort) {
  static const struct {
    std::vector<int32_t> times;  // ascending
    int32_t capacity;
    const char* log;
    int64_t total;
  } cases[] = {
      // Shuttle 15 beats escort 17, then both cost 17 and escort wins.
      {{1, 2, 5, 10}, 2, "SE", 17},
      {{1, 4, 7}, 3, "E", 7},
      // Greedy: a schedule of 23 exists, but the planner keeps its 28.
      {{1, 2, 11, 13, 16}, 3, "E", 28},
      {{1, 3, 6, 8, 12, 15, 20}, 3, "S", 38},
      {{1, 1, 3, 4, 5, 9}, 2, "SSE", 20},
      {{1, 20, 21, 22}, 2, "EE", 65},
      {{42}, 1, "E", 42},
      {{-5, 0, 3}, 2, "E", -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.times) + " with capacity " +
                 std::to_string(c.capacity));
    cycle_log log{};
    const int64_t total = plan_cycles(
        c.times.data(), static_cast<int32_t>(c.times.size()), c.capacity, &log);
    EXPECT_EQ(c.log, log_string(log));
    EXPECT_EQ(c.total, total);
  }
}

// The planner prices the cycles from how many are left; its log and total
// must be those of the rule on trial states for every group, ties and
// negative times included.
TEST(GreedyTest, ChoosesAsTheRuleOnTrialStatesDoes) {
  std::mt19937 random(2027);
  for (int round = 0; round < 600; ++round) {
    // A tenth of the groups up to the largest, with small boats, so that
    // they take many cycles.
    const bool large = round % 10 == 0;
    const auto people =
        static_cast<int32_t>(1 + random() % (large ? max_people : 60));
    const int32_t top = round % 3 == 0 ? 4 : 1000000;
    std::uniform_int_distribution<int32_t> spread(round % 4 == 0 ? -3 : 1, top);
    std::vector<int32_t> times(static_cast<size_t>(people));
    for (int32_t& t : times) t = spread(random);
    std::sort(times.begin(), times.end());
    const auto boats =
        static_cast<uint32_t>(large ? std::min(people - 1, 6) : people - 1);
    const auto capacity =
        people == 1 ? 1 : static_cast<int32_t>(2 + random() % boats);
    SCOPED_TRACE(::testing::PrintToString(times) + " with capacity " +
                 std::to_string(capacity));
    int64_t expected = 0;
    const std::string rule = model_plan(times, capacity, &expected);
    cycle_log log{};
    EXPECT_EQ(expected, plan_cycles(times.data(), people, capacity, &log));
    EXPECT_EQ(rule, log_string(log));
  }
}

// Every cycle but the last moves capacity * (capacity - 1) people for good,
// so 50 people take 25 cycles with capacity 2, 2 with capacity 7, 1 with 50;
// the largest group takes the most, and the log holds them.
TEST(GreedyTest, CycleCountFollowsCapacity) {
  for (const int32_t people : {50, max_people}) {
    std::vector<int32_t> times(static_cast<size_t>(people));
    std::iota(times.begin(), times.end(), 1);
    for (int32_t capacity = 2; capacity <= people; ++capacity) {
      const int32_t moved = capacity * (capacity - 1);
      const int32_t expected = (people - 1 + moved - 1) / moved;
      cycle_log log{};
      plan_cycles(times.data(), people, capacity, &log);
      EXPECT_EQ(expected, log.length)
          << people << " people, capacity " << capacity;
    }
  }
  std::vector<int32_t> times(50);
  std::iota(times.begin(), times.end(), 1);
  cycle_log log{};
  for (const auto& c : {std::pair<int32_t, int32_t>{2, 25}, {7, 2}, {50, 1}}) {
    plan_cycles(times.data(), 50, c.first, &log);
    EXPECT_EQ(c.second, log.length) << "capacity " << c.first;
  }
  std::vector<int32_t> most(static_cast<size_t>(max_people));
  std::iota(most.begin(), most.end(), 1);
  plan_cycles(most.data(), max_people, 2, &log);
  EXPECT_EQ(max_cycles, log.length);
}

// A group past the largest needs a cycle more than the log holds, which
// stops the program instead of leaving a plan cut short to be printed.
TEST(GreedyDeathTest, ACycleLogPastItsBoundStopsTheProgram) {
  const int32_t people = 2 * max_cycles + 2;
  std::vector<int32_t> times(static_cast<size_t>(people));
  std::iota(times.begin(), times.end(), 1);
  EXPECT_DEATH(
      {
        cycle_log log{};
        plan_cycles(times.data(), people, 2, &log);
      },
      "");
}

}  // namespace
