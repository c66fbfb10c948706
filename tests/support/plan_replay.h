// A plan's verdict worked out again from the rules alone, on the two banks
// kept as sets of people, so that the program's check can be held to it.
// People with equal times are alike, so without names a bank holds times.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_PLAN_REPLAY_H_
#define RIVER_CROSSING_TESTS_SUPPORT_PLAN_REPLAY_H_

#include <cstdint>
#include <string>
#include <vector>

// The group that a plan is checked against.
struct replay_group {
  int capacity;
  std::vector<int32_t> times;
  std::vector<std::string> names;  // one for each time, or none at all
};

// What a plan comes to: a whole crossing, or its first fault.
struct replay_verdict {
  std::string fault;  // as the program's JSON names it; "" for none
  int64_t trip = 0;   // 0 where the fault is about no trip
  int64_t line = 0;   // 0 where the fault is about no line
  int64_t total = 0;  // what the trips take, for a whole crossing
  int64_t trips = 0;  // how many there are, for a whole crossing
};

// Replays the plan's lines on the group.
replay_verdict replay_plan(const std::string& plan, const replay_group& group);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_PLAN_REPLAY_H_
