// The cost of planning and of the whole dialogue for the largest group, at
// boats from the smallest to one that takes everybody.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "crossing.h"
#include "dialogue.h"
#include "optimal_planner.h"
#include "planner.h"

namespace {

// The same spread of times on every run, from a fixed linear congruence.
void fill_times(int32_t* times) {
  uint32_t state = 12345;
  for (int32_t i = 0; i < max_people; ++i) {
    state = state * 1103515245u + 12345u;
    times[i] = static_cast<int32_t>(1 + (state >> 16) % 1000);
  }
}

// The planners take the times sorted, as the dialogue hands them over.
void fill_sorted_times(int32_t* times) {
  fill_times(times);
  sort_times(times, max_people);
}

void greedy_plan(benchmark::State& state) {
  int32_t times[max_people];
  fill_sorted_times(times);
  const int32_t capacity = static_cast<int32_t>(state.range(0));
  cycle_log log;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan_cycles(times, max_people, capacity, &log));
  }
}

void shortest_plan(benchmark::State& state) {
  int32_t times[max_people];
  fill_sorted_times(times);
  const int32_t capacity = static_cast<int32_t>(state.range(0));
  trip_table table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        plan_shortest(times, max_people, capacity, &table));
  }
}

// Takes the output and throws it away, as a fast console would.
class discarding_buffer final : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

void no_key() {}

void whole_dialogue(benchmark::State& state, plan_mode mode) {
  int32_t times[max_people];
  fill_times(times);
  std::string input =
      std::to_string(max_people) + "\n" + std::to_string(state.range(0)) + "\n";
  for (int32_t time : times) input += std::to_string(time) + " ";
  discarding_buffer discard;
  std::ostream out(&discard);
  for (auto _ : state) {
    std::istringstream in(input);
    benchmark::DoNotOptimize(run_dialogue(in, out, no_key, mode));
  }
}

void greedy_dialogue(benchmark::State& state) {
  whole_dialogue(state, plan_mode::greedy);
}

void shortest_dialogue(benchmark::State& state) {
  whole_dialogue(state, plan_mode::shortest);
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

}  // namespace

BENCHMARK_MAIN();
