// The list of trips that both planners lay their plans out in: it is sized
// by a bound worked out from how the planners move people, so every plan of
// the largest group must fit, and must be a crossing that can be rowed.

#include "plan/trip_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plan/plan.h"

namespace {

crossing_group group_of(const std::vector<int32_t>& times, int32_t capacity) {
  crossing_group group{};
  group.people = static_cast<int32_t>(times.size());
  group.capacity = capacity;
  for (size_t k = 0; k < times.size(); ++k) group.given[k] = times[k];
  order_group(&group);
  return group;
}

// Rows the list from bank to bank; returns what is wrong, or "".
std::string check_crossing(const crossing_group& group, const trip_list& list,
                           int64_t total) {
  std::vector<int> across(static_cast<size_t>(group.people), 0);
  int64_t clock = 0;
  int32_t forward = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    const trip& t = list.trips[i];
    const bool go = t.way == trip_way::go;
    if (go != (i % 2 == 0))
      return "trip " + std::to_string(i) + " goes the wrong way";
    if (t.count < 1 || (!go && t.count != 1))
      return "trip " + std::to_string(i) + " carries " +
             std::to_string(t.count);
    if (go && t.count > group.capacity)
      return "trip " + std::to_string(i) + " overloads the boat";
    forward += go ? 1 : 0;
    for (int32_t k = t.first; k < t.first + t.count; ++k) {
      int& side = across[static_cast<size_t>(list.names[k])];
      if (side == (go ? 1 : 0))
        return "trip " + std::to_string(i) +
               " takes someone from the wrong bank";
      side = go ? 1 : 0;
    }
    int32_t slowest = INT32_MIN;
    for (int32_t k = t.first; k < t.first + t.count; ++k) {
      slowest = std::max(slowest, group.given[list.names[k]]);
    }
    if (trip_duration(list, i) != slowest)
      return "trip " + std::to_string(i) + " takes " +
             std::to_string(trip_duration(list, i)) + ", not " +
             std::to_string(slowest);
    clock += slowest;
  }
  for (int side : across) {
    if (side == 0) return "somebody is left behind";
  }
  if (forward > group.people) return "more forward trips than people";
  if (list.named != group.people + 2 * (forward - 1))
    return "boardings and returns do not add up";
  if (clock != total) return "the trips add up to " + std::to_string(clock);
  return "";
}

TEST(TripListTest, EveryPlanOfTheLargestGroupFitsAndCanBeRowed) {
  std::mt19937 random(7);
  std::vector<std::vector<int32_t>> groups;
  groups.push_back(std::vector<int32_t>(max_people, 3));
  groups.push_back(std::vector<int32_t>(max_people, INT32_MAX));
  for (int g = 0; g < 4; ++g) {
    std::vector<int32_t> times;
    std::uniform_int_distribution<int32_t> spread(0, g % 2 == 0 ? 5 : 1000000);
    for (int32_t k = 0; k < max_people; ++k) times.push_back(spread(random));
    groups.push_back(times);
  }
  // A plan past the bounds would stop the test where the recorder meets
  // it; the longest plans show how close to the bounds they come.
  // Every small boat, boats about the square root of the group, where the
  // shortest plan's levels and blocks are both many, and the largest ones.
  std::vector<int32_t> capacities;
  for (int32_t capacity = 2; capacity <= 12; ++capacity) {
    capacities.push_back(capacity);
  }
  for (int32_t capacity : {16, 31, 32, 33, 45, 100, 250, 499, 500, 501}) {
    capacities.push_back(capacity);
  }
  for (int32_t capacity = max_people - 2; capacity <= max_people + 1;
       ++capacity) {
    capacities.push_back(capacity);
  }
  int32_t longest = 0;
  int32_t most_named = 0;
  for (const auto& times : groups) {
    for (int32_t capacity : capacities) {
      const crossing_group group = group_of(times, capacity);
      for (plan_mode mode : {plan_mode::greedy, plan_mode::shortest}) {
        SCOPED_TRACE("capacity " + std::to_string(capacity) +
                     (mode == plan_mode::greedy ? ", greedy" : ", shortest") +
                     ", times from " + std::to_string(times[0]));
        trip_list list;
        const int64_t total = plan_crossing(group, mode, &list);
        EXPECT_EQ("", check_crossing(group, list, total));
        if (list.length > longest) longest = list.length;
        if (list.named > most_named) most_named = list.named;
      }
    }
  }
  // A boat of two moves one person for good per round trip, so the bound on
  // forward trips is met but for the last person, who needs no return.
  EXPECT_EQ(max_trips - 2, longest);
  EXPECT_EQ(max_names - 2, most_named);
}

// One trip more than the bound, or a name with no trip to put it in, stops
// the program instead of leaving a cut plan to be printed.
TEST(TripListDeathTest, ARecorderPastItsBoundsStopsTheProgram) {
  const crossing_group group = group_of({1, 2}, 2);
  EXPECT_DEATH(
      {
        trip_list list;
        trip_recorder recorder(&list, group);
        for (int32_t k = 0; k <= max_trips; ++k) recorder.trip_begins();
      },
      "");
  EXPECT_DEATH(
      {
        trip_list list;
        trip_recorder recorder(&list, group);
        recorder.person_boards(0);
      },
      "");
  EXPECT_DEATH(
      {
        trip_list list;
        trip_recorder recorder(&list, group);
        recorder.trip_begins();
        for (int32_t k = 0; k <= max_names; ++k) recorder.person_boards(0);
      },
      "");
}

}  // namespace
