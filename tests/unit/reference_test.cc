// Checks both planners, through the whole dialogue, against exact optima
// computed here by exhaustive search on generated groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogue.h"
#include "app/exit_status.h"
#include "support/exhaustive_search.h"
#include "support/memory_io.h"
#include "support/trip_report.h"

namespace {

struct planned {
  int status;
  trip_report report;
  std::string malformed;
};

planned run_case(const std::vector<int32_t>& times, int capacity,
                 plan_mode mode) {
  std::ostringstream input;
  input << times.size() << '\n' << capacity << '\n';
  for (int32_t time : times) input << time << ' ';
  std::string out;
  planned result;
  result.status = run_dialogue_on(input.str(), &out, mode);
  result.malformed = parse_trip_report(out, &result.report);
  return result;
}

// Runs the dialogue and checks that what it printed is a schedule that can
// be rowed and that its trips add up to its total; returns the total.
int64_t printed_total(const std::vector<int32_t>& times, int capacity,
                      plan_mode mode) {
  const planned plan = run_case(times, capacity, mode);
  EXPECT_EQ(exit_ok, plan.status);
  EXPECT_EQ("", plan.malformed);
  EXPECT_EQ("", replay_schedule(plan.report, times, capacity));
  EXPECT_EQ(plan.report.total, sum_of_trips(plan.report));
  return plan.report.total;
}

std::string describe(const std::vector<int32_t>& times, int capacity) {
  return ::testing::PrintToString(times) + " with capacity " +
         std::to_string(capacity);
}

// Narrow ranges make ties, and ties are where planners slip; the widest
// range checks that sums of the largest times stay exact.
std::vector<int32_t> random_times(std::mt19937* rng, size_t people) {
  static const int32_t tops[] = {3, 9, 1000, 2147483647};
  const int32_t top = tops[(*rng)() % 4];
  std::uniform_int_distribution<int32_t> time(0, top);
  std::vector<int32_t> times(people);
  for (int32_t& t : times) t = time(*rng);
  return times;
}

TEST(ReferenceTest, GreedyIsValidOptimalForTwoAndNeverBelowOptimum) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 600; ++round) {
    const size_t people = 1 + rng() % 8;
    const int capacity = 2 + static_cast<int>(rng() % people);
    const std::vector<int32_t> times = random_times(&rng, people);
    SCOPED_TRACE(describe(times, capacity));
    const int64_t total = printed_total(times, capacity, plan_mode::greedy);
    const int64_t best = optimum_by_people(times, capacity);
    if (std::min<size_t>(people, static_cast<size_t>(capacity)) <= 2) {
      EXPECT_EQ(best, total);
    } else {
      EXPECT_GE(total, best);
    }
  }
}

TEST(ReferenceTest, ShortestIsValidAndOptimalAtEveryCapacity) {
  std::mt19937 rng(7);
  for (int round = 0; round < 1500; ++round) {
    const size_t people = 1 + rng() % 9;
    const int capacity = 2 + static_cast<int>(rng() % people);
    const std::vector<int32_t> times = random_times(&rng, people);
    SCOPED_TRACE(describe(times, capacity));
    EXPECT_EQ(optimum_by_people(times, capacity),
              printed_total(times, capacity, plan_mode::shortest));
  }
}

TEST(ReferenceTest, UpToFiftyPeopleWithABoatOfTwo) {
  std::mt19937 rng(50);
  for (int round = 0; round < 100; ++round) {
    const size_t people = 2 + rng() % 49;
    std::vector<int32_t> times = random_times(&rng, people);
    SCOPED_TRACE(describe(times, 2));
    const int64_t greedy = printed_total(times, 2, plan_mode::greedy);
    const int64_t shortest = printed_total(times, 2, plan_mode::shortest);
    std::sort(times.begin(), times.end());
    EXPECT_EQ(optimum_for_two(times), greedy);
    EXPECT_EQ(optimum_for_two(times), shortest);
  }
}

// Fifty people with only two to four distinct times: one large group and a
// few small ones, so that the search over how many of each time are across
// stays small whatever the capacity.
TEST(ReferenceTest, ShortestForFiftyPeopleWithFewDistinctTimes) {
  std::mt19937 rng(4);
  for (int checked = 0; checked < 150;) {
    const size_t distinct = 2 + rng() % 3;
    std::vector<int> counts(distinct, 50);
    size_t loads = 1;  // about how many boat loads the search tries
    for (size_t i = 1; i < distinct; ++i) {
      counts[i] = 1 + static_cast<int>(rng() % 6);
      counts[0] -= counts[i];
    }
    for (int count : counts) {
      loads *= static_cast<size_t>((count + 1) * (count + 2) / 2);
    }
    std::vector<int32_t> values = random_times(&rng, distinct);
    std::sort(values.begin(), values.end());
    if (loads > 300000 ||
        std::adjacent_find(values.begin(), values.end()) != values.end()) {
      continue;
    }
    std::shuffle(counts.begin(), counts.end(), rng);
    std::vector<int32_t> times;
    for (size_t i = 0; i < distinct; ++i) {
      times.insert(times.end(), static_cast<size_t>(counts[i]), values[i]);
    }
    std::shuffle(times.begin(), times.end(), rng);
    const int capacity = 2 + static_cast<int>(rng() % 49);
    SCOPED_TRACE(describe(times, capacity));
    EXPECT_EQ(optimum_by_counts(values, counts, capacity),
              printed_total(times, capacity, plan_mode::shortest));
    ++checked;
  }
}

TEST(ReferenceTest, ShortestForFiftyOfTheLargestTimeAtEveryCapacity) {
  const std::vector<int32_t> times(50, 2147483647);
  for (int capacity = 2; capacity <= 51; ++capacity) {
    SCOPED_TRACE(describe(times, capacity));
    EXPECT_EQ(optimum_by_counts({2147483647}, {50}, capacity),
              printed_total(times, capacity, plan_mode::shortest));
  }
}

}  // namespace
