// A move_sink that writes the events it gets into one readable line, such as
// "go 1 2 | back 1 | go 10 5", so that whole cycles compare as strings.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_RECORDING_SINK_H_
#define RIVER_CROSSING_TESTS_SUPPORT_RECORDING_SINK_H_

#include <cstdint>
#include <string>

#include "plan/greedy_cycles.h"

class recording_sink final : public move_sink {
 public:
  // REQUIRES: times outlives this sink.
  explicit recording_sink(const int32_t* times) : times_(times) {}
  void trip_begins() override { events += events.empty() ? "go" : " | go"; }
  void person_boards(int32_t rank) override {
    events += " " + std::to_string(times_[rank]);
  }
  void person_returns(int32_t rank) override {
    events += " | back " + std::to_string(times_[rank]);
  }

  std::string events;

 private:
  const int32_t* times_;
};

#endif  // RIVER_CROSSING_TESTS_SUPPORT_RECORDING_SINK_H_
