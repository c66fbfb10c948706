// The cost of planning and of the whole dialogue for the dialogue's largest
// group, at boats from the smallest to one that takes everybody, and the
// throughput of a batch of many groups of up to that size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/batch.h"
#include "app/command_line.h"
#include "app/dialogue.h"
#include "app/group_rules.h"
#include "format/format.h"
#include "io/byte_io.h"
#include "io/input.h"
#include "io/output.h"
#include "plan/greedy.h"
#include "plan/greedy_cycles.h"
#include "plan/plan_mode.h"
#include "plan/shortest.h"

namespace {

constexpr int32_t people = dialogue_max_people;

// The same spread of times on every run, from a fixed linear congruence.
void fill_times(int32_t* times) {
  uint32_t state = 12345;
  for (int32_t i = 0; i < people; ++i) {
    state = state * 1103515245u + 12345u;
    times[i] = static_cast<int32_t>(1 + (state >> 16) % 1000);
  }
}

// The planners take the times sorted, as the dialogue hands them over.
void fill_sorted_times(int32_t* times) {
  fill_times(times);
  int32_t places[people];
  sort_times(times, people, places);
}

void greedy_plan(benchmark::State& state) {
  int32_t times[people];
  fill_sorted_times(times);
  const int32_t capacity = static_cast<int32_t>(state.range(0));
  cycle_log log;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan_cycles(times, people, capacity, &log));
  }
}

void shortest_plan(benchmark::State& state) {
  int32_t times[people];
  fill_sorted_times(times);
  const int32_t capacity = static_cast<int32_t>(state.range(0));
  trip_table table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan_shortest(times, people, capacity, &table));
  }
}

// Hands out the input from memory, and takes the output and throws it
// away, as a fast console would.
class memory_input final : public byte_source {
 public:
  explicit memory_input(const std::string& text) : text_(text) {}
  int32_t read_some(char* data, int32_t size, int*) override {
    const size_t n = std::min(static_cast<size_t>(size), text_.size() - at_);
    text_.copy(data, n, at_);
    at_ += n;
    return static_cast<int32_t>(n);
  }
  bool seek_back(int32_t) override { return false; }

 private:
  const std::string& text_;
  size_t at_ = 0;
};

class discarding_sink final : public byte_sink {
 public:
  int32_t write_some(const char*, int32_t size, int*) override { return size; }
};

void no_key(void* /*context*/) {}

void whole_dialogue(benchmark::State& state, plan_mode mode) {
  int32_t times[people];
  fill_times(times);
  std::string text =
      std::to_string(people) + "\n" + std::to_string(state.range(0)) + "\n";
  for (int32_t time : times) text += std::to_string(time) + " ";
  discarding_sink discard;
  for (auto _ : state) {
    memory_input source(text);
    input in(&source);
    output out(&discard, flush_mode::at_line_ends);
    benchmark::DoNotOptimize(
        run_dialogue(&in, &out, {no_key, nullptr},
                     plan_request{mode, false, trip_format::text}));
  }
}

void greedy_dialogue(benchmark::State& state) {
  whole_dialogue(state, plan_mode::greedy);
}

void shortest_dialogue(benchmark::State& state) {
  whole_dialogue(state, plan_mode::shortest);
}

// A batch of random groups of up to that many people, boats of 2 to 7, through
// one call; the throughput is in groups.
void whole_batch(benchmark::State& state, plan_mode mode) {
  constexpr int groups = 1000;
  uint32_t seed = 2026;
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  std::string text;
  for (int g = 0; g < groups; ++g) {
    text += std::to_string(2 + next(6));
    for (uint32_t k = 1 + next(people); k > 0; --k) {
      text += " " + std::to_string(1 + next(1000000));
    }
    text += "\n";
  }
  discarding_sink discard;
  for (auto _ : state) {
    memory_input source(text);
    output out(&discard, flush_mode::when_full);
    output err(&discard, flush_mode::when_full);
    benchmark::DoNotOptimize(
        run_batch(&source, batch_streams{&out, &err},
                  plan_request{mode, false, trip_format::json}));
  }
  state.SetItemsProcessed(state.iterations() * groups);
}

void greedy_batch(benchmark::State& state) {
  whole_batch(state, plan_mode::greedy);
}

void shortest_batch(benchmark::State& state) {
  whole_batch(state, plan_mode::shortest);
}

// Generic, so that it names no class of the library's: the one it takes was
// renamed between releases.
constexpr auto capacities = [](auto* benchmark) {
  for (int capacity : {2, 3, 7, 25, 50}) benchmark->Arg(capacity);
};

BENCHMARK(greedy_plan)->Apply(capacities);
BENCHMARK(shortest_plan)->Apply(capacities);
BENCHMARK(greedy_dialogue)->Apply(capacities);
BENCHMARK(shortest_dialogue)->Apply(capacities);
BENCHMARK(greedy_batch);
BENCHMARK(shortest_batch);

}  // namespace

BENCHMARK_MAIN();
