// The shortest planner called directly, for groups up to the largest: every
// plan must be a crossing that can be rowed, whose trips add up to its total,
// and that total must be the optimum that an exhaustive search finds where
// one can, and the boat-of-two formula's for any size.

#include "plan/shortest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plan/group.h"
#include "plan/trip_list.h"
#include "support/exhaustive_search.h"
#include "support/trip_report.h"

namespace {

// Plans the ascending times, lays the plan out as the program does and
// checks that it can be rowed and adds up; returns its total.
int64_t planned_total(const std::vector<int32_t>& times, int32_t capacity) {
  crossing_group group;
  group.people = static_cast<int32_t>(times.size());
  group.capacity = capacity;
  std::copy(times.begin(), times.end(), group.given);
  order_group(&group);
  trip_table table;
  const int64_t total = plan_shortest(group.times, group.people,
                                      std::min(capacity, group.people), &table);
  trip_list list;
  trip_recorder recorder(&list, group);
  play_trips(table, &recorder);
  trip_report report;
  for (int32_t i = 0; i < list.length; ++i) {
    const trip& t = list.trips[i];
    printed_trip printed{t.way == trip_way::go, {}};
    for (int32_t k = t.first; k < t.first + t.count; ++k) {
      printed.times.push_back(group.given[list.names[k]]);
    }
    report.trips.push_back(printed);
  }
  EXPECT_EQ("", replay_schedule(report, times, capacity));
  EXPECT_EQ(total, sum_of_trips(report));
  return total;
}

std::string describe(const std::vector<int32_t>& times, int32_t capacity) {
  return std::to_string(times.size()) + " people, capacity " +
         std::to_string(capacity) + ": " + ::testing::PrintToString(times);
}

// Narrow ranges make ties, and ties are where a search slips; the widest
// range checks that sums past 32 bits stay exact.
std::vector<int32_t> random_times(std::mt19937* random, size_t people) {
  static const int32_t tops[] = {3, 9, 1000, INT32_MAX};
  std::uniform_int_distribution<int32_t> spread(0, tops[(*random)() % 4]);
  std::vector<int32_t> times(people);
  for (int32_t& t : times) t = spread(*random);
  std::sort(times.begin(), times.end());
  return times;
}

TEST(ShortestTest, KnownGroups) {
  static const struct {
    std::vector<int32_t> times;  // ascending
    int32_t capacity;
    int64_t total;
  } cases[] = {
      {{1, 2, 5, 10}, 2, 17},
      // The greedy rule takes 28 here.
      {{1, 2, 11, 13, 16}, 3, 23},
      {{42}, 2, 42},
      // A boat that holds everybody makes one trip.
      {{1, 4, 7}, 3, 7},
      {{1, 4, 7}, 9, 7},
      {{0, 0, 0, 0, 0}, 2, 0},
      // Five trips over and three back, each of the largest time.
      {{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
       2,
       7 * int64_t{INT32_MAX}},
      // A fast one takes two slow ones across, twice, and comes back; then
      // the fast ones cross: 100 + 1 + 100 + 1 + 1.
      {{1, 1, 100, 100, 100, 100}, 3, 203},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.times, c.capacity));
    EXPECT_EQ(c.total, planned_total(c.times, c.capacity));
    EXPECT_EQ(c.total, optimum_by_people(c.times, c.capacity));
  }
}

TEST(ShortestTest, SmallGroupsAtEveryCapacity) {
  std::mt19937 random(1000);
  for (int round = 0; round < 300; ++round) {
    const size_t people = 1 + random() % 9;
    const std::vector<int32_t> times = random_times(&random, people);
    for (auto capacity = 2; capacity <= static_cast<int32_t>(people) + 1;
         ++capacity) {
      SCOPED_TRACE(describe(times, capacity));
      EXPECT_EQ(optimum_by_people(times, capacity),
                planned_total(times, capacity));
    }
  }
}

TEST(ShortestTest, BoatOfTwoUpToTheLargestGroup) {
  std::mt19937 random(2);
  for (int round = 0; round < 60; ++round) {
    const size_t people =
        round < 4 ? max_people : 2 + random() % (max_people - 1);
    const std::vector<int32_t> times = random_times(&random, people);
    SCOPED_TRACE(describe(times, 2));
    EXPECT_EQ(optimum_for_two(times), planned_total(times, 2));
  }
}

// The largest group with one time throughout, which the search over how
// many are across takes at any capacity.
TEST(ShortestTest, TheLargestGroupOfOneTime) {
  for (const int32_t time : {0, 7, INT32_MAX}) {
    const std::vector<int32_t> times(max_people, time);
    for (const int32_t capacity : {2, 3, 7, 31, 32, 500, 999, 1000}) {
      SCOPED_TRACE(std::to_string(time) + " each, capacity " +
                   std::to_string(capacity));
      EXPECT_EQ(optimum_by_counts({time}, {max_people}, capacity),
                planned_total(times, capacity));
    }
  }
}

}  // namespace
