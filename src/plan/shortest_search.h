// The exact search behind the shortest crossing, and what the trace-back of
// its best plan reads.  The search keeps its tables to itself, so it must not
// run on two threads at once.
//
// A plan names how many escorts there are (m) and gives every forward trip a
// level: level k >= 1 carries escorts 0 to k - 1 and up to capacity - k
// settlers; level 0 is a pure trip of up to capacity settlers.  Escort i
// returns once less than it crosses, so the returns cost the escorts' times
// summed over the trips' levels, less the first m times once.  Counting the
// returns two ways shows that the trips' (level - 1), a pure trip counting
// -1, add up to m - 1; and some trip must be at level m.
//
// The search places settlers from the slowest down, in full blocks whose
// levels never fall, then closes with a last block of any size.  A state is
// (level, full blocks so far, settlers placed).  Every full block adds
// capacity - 1 to settlers placed plus the running sum of (level - 1), which
// is why that sum needs no index of its own.  Escort trips without settlers
// make up the rest of the sum; they are an unbounded knapsack.

#ifndef RIVER_CROSSING_PLAN_SHORTEST_SEARCH_H_
#define RIVER_CROSSING_PLAN_SHORTEST_SEARCH_H_

#include <cstdint>

#include "plan/group.h"

// The cost of a state that no plan reaches.
constexpr int64_t unreachable = INT64_MAX;

// How many rows of states, each of one count of full blocks, the search
// holds at once: in each step, one row a level and the next row that full
// blocks reach, or every row where there are fewer.
constexpr int32_t held_rows(int32_t capacity, int32_t blocks) {
  return capacity + 1 < blocks + 1 ? capacity + 1 : blocks + 1;
}

struct shortest_search {
  const int32_t* times;
  int32_t people;
  int32_t capacity;
  int32_t blocks;                  // the most full blocks before the last one
  int32_t rows;                    // held_rows(capacity, blocks)
  int32_t weights;                 // the largest sum the knapsack is asked for
  int64_t prefix[max_people + 1];  // prefix[k]: the k fastest times summed
};

// A state of the search.
struct search_state {
  int32_t level;
  int32_t blocks;  // full blocks so far
  int32_t placed;  // settlers placed so far
};

// The best way found to finish, with what is needed to trace it back.
struct search_finish {
  int64_t total;
  search_state last;  // the state that the last block closes
  int32_t escorts;
  bool bare_top;   // a level-m trip without settlers is needed
  int32_t weight;  // what the other trips without settlers add up to
};

// How many settlers a trip at this level carries when full.
int32_t seats_at(const shortest_search& s, int32_t level);

// Whether the cheapest way to this state ends with a full block at its own
// level, rather than coming from the level below.
bool is_by_block(const shortest_search& s, const search_state& at);

// The cheapest escort trips without settlers, of levels 2 to escorts, whose
// (level - 1) add up to weight, or unreachable.
int64_t knapsack_at(const shortest_search& s, int32_t escorts, int32_t weight);

// Prices the escort trips without settlers.
void fill_knapsack(const shortest_search& s);

// Searches every plan of the shape above and returns the cheapest way to
// finish.
// REQUIRES: fill_knapsack(s) has run; 2 <= s.capacity < s.people.
search_finish search_levels(const shortest_search& s);

#endif  // RIVER_CROSSING_PLAN_SHORTEST_SEARCH_H_
