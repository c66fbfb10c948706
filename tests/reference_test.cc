// Checks the planner and the printed trips against exact optima computed here
// by brute force, on generated cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogue.h"
#include "trip_report.h"

namespace {

void no_key() {}

int popcount(unsigned bits) {
  int n = 0;
  for (; bits != 0; bits &= bits - 1) ++n;
  return n;
}

int64_t slowest_of(const std::vector<int32_t>& times, unsigned group) {
  int64_t slowest = INT64_MIN;
  for (size_t i = 0; i < times.size(); ++i) {
    if ((group >> i & 1u) != 0) slowest = std::max<int64_t>(slowest, times[i]);
  }
  return slowest;
}

// The cheapest of all schedules: Dijkstra over (who is across, boat side),
// where any group of 1 to capacity people on the boat's side may cross.
// REQUIRES: times not negative, at most 10 people.
int64_t optimum(const std::vector<int32_t>& times, int capacity) {
  const unsigned everybody = (1u << times.size()) - 1;
  std::vector<int64_t> best(2u << times.size(), INT64_MAX);
  using entry = std::pair<int64_t, unsigned>;  // cost, across * 2 + boat far
  std::priority_queue<entry, std::vector<entry>, std::greater<entry>> queue;
  best[0] = 0;
  queue.push({0, 0});
  while (!queue.empty()) {
    const auto [cost, node] = queue.top();
    queue.pop();
    const unsigned across = node >> 1;
    const bool boat_far = (node & 1u) != 0;
    if (cost != best[node]) continue;
    if (across == everybody) return cost;
    const unsigned side = boat_far ? across : everybody & ~across;
    for (unsigned group = side; group != 0; group = (group - 1) & side) {
      if (popcount(group) > capacity) continue;
      const unsigned next = ((across ^ group) << 1) | (boat_far ? 0u : 1u);
      const int64_t price = cost + slowest_of(times, group);
      if (price < best[next]) {
        best[next] = price;
        queue.push({price, next});
      }
    }
  }
  return INT64_MAX;
}

// The classic optimum for a boat of two: the slowest either crosses with the
// fastest, or the two slowest cross together after the two fastest.
// REQUIRES: times ascending and not negative.
int64_t optimum_for_two(const std::vector<int32_t>& t) {
  std::vector<int64_t> f(t.size() + 1);
  for (size_t n = 1; n <= t.size(); ++n) {
    if (n <= 2) {
      f[n] = t[n - 1];
    } else if (n == 3) {
      f[n] = int64_t{t[0]} + t[1] + t[2];
    } else {
      f[n] = std::min(f[n - 1] + t[0] + t[n - 1],
                      f[n - 2] + t[0] + 2 * int64_t{t[1]} + t[n - 1]);
    }
  }
  return f[t.size()];
}

// Replays the printed trips on the people themselves: each passenger must be
// on the boat's side, no boat may be over capacity, and all must end across.
std::string replay_trips(const trip_report& report,
                         const std::vector<int32_t>& times, int capacity) {
  std::multiset<int64_t> near(times.begin(), times.end());
  std::multiset<int64_t> far;
  bool boat_far = false;
  for (const printed_trip& trip : report.trips) {
    if (trip.forward == boat_far) return "the boat is on the other side";
    if (static_cast<int>(trip.times.size()) > capacity) return "overloaded";
    std::multiset<int64_t>& from = trip.forward ? near : far;
    std::multiset<int64_t>& to = trip.forward ? far : near;
    for (int64_t time : trip.times) {
      const auto person = from.find(time);
      if (person == from.end()) return "a passenger who is not there";
      from.erase(person);
      to.insert(time);
    }
    boat_far = trip.forward;
  }
  return near.empty() ? "" : "people left behind";
}

struct planned {
  int status;
  trip_report report;
  std::string malformed;
};

planned run_case(const std::vector<int32_t>& times, int capacity) {
  std::ostringstream input;
  input << times.size() << '\n' << capacity << '\n';
  for (int32_t time : times) input << time << ' ';
  std::istringstream in(input.str());
  std::ostringstream out;
  planned result;
  result.status = run_dialogue(in, out, no_key, plan_mode::greedy);
  result.malformed = parse_trip_report(out.str(), &result.report);
  return result;
}

std::vector<int32_t> random_times(std::mt19937* rng, size_t people) {
  // Small ranges make ties, and ties are where greedy rules slip.
  const int32_t top = (*rng)() % 2 == 0 ? 9 : 1000;
  std::uniform_int_distribution<int32_t> time(0, top);
  std::vector<int32_t> times(people);
  for (int32_t& t : times) t = time(*rng);
  return times;
}

TEST(ReferenceTest, PlanIsValidAndOptimalForTwoNeverBelowOptimum) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 600; ++round) {
    const size_t people = 1 + rng() % 8;
    const int capacity = 2 + static_cast<int>(rng() % people);
    const std::vector<int32_t> times = random_times(&rng, people);
    SCOPED_TRACE(::testing::PrintToString(times) + " with capacity " +
                 std::to_string(capacity));
    const planned plan = run_case(times, capacity);
    ASSERT_EQ(exit_ok, plan.status);
    ASSERT_EQ("", plan.malformed);
    EXPECT_EQ("", replay_trips(plan.report, times, capacity));
    EXPECT_EQ(plan.report.total, sum_of_trips(plan.report));
    const int64_t best = optimum(times, capacity);
    if (std::min<size_t>(people, static_cast<size_t>(capacity)) <= 2) {
      EXPECT_EQ(best, plan.report.total);
    } else {
      EXPECT_GE(plan.report.total, best);
    }
  }
}

TEST(ReferenceTest, FiftyPeopleWithABoatOfTwoGetTheOptimum) {
  std::mt19937 rng(50);
  for (int round = 0; round < 100; ++round) {
    const size_t people = 2 + rng() % 49;
    std::vector<int32_t> times = random_times(&rng, people);
    SCOPED_TRACE(::testing::PrintToString(times));
    const planned plan = run_case(times, 2);
    ASSERT_EQ("", plan.malformed);
    EXPECT_EQ("", replay_trips(plan.report, times, 2));
    EXPECT_EQ(plan.report.total, sum_of_trips(plan.report));
    std::sort(times.begin(), times.end());
    EXPECT_EQ(optimum_for_two(times), plan.report.total);
  }
}

}  // namespace
