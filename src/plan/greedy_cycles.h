// The model of one river crossing: the ordered crossing times, the record of
// who is across and what the trips have cost, and the two ways of moving
// people during one cycle of trips.  Both cycles are deterministic, so
// running the same cycles from the same state always yields the same trips.
//
// Every cycle starts with exactly the fastest people on the near side, and
// one that does not finish the crossing moves capacity * (capacity - 1) of
// them across for good, whichever way it moves them.  So what a cycle costs
// follows from how many are left, which lets a planner price both ways
// without moving anybody.

#ifndef RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_
#define RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_

#include <cstdint>

#include "plan/group.h"
#include "plan/move_sink.h"

// Who is across and what the trips so far have cost.  People are known by
// their rank in the ascending order of times (0 is the fastest).  Only the
// ranks of the group are kept up, so that a small group costs little in a
// large table.
struct crossing_state {
  int32_t far_side[max_people];  // 1 when that rank is across, else 0
  int32_t across_count;
  int32_t near_top;  // every rank from here up is across
  // 64 bits so that no plan of max_people int32 times can overflow it.
  int64_t total_time;
};

// The two ways of moving people during one cycle.
enum class plan_kind : int32_t { escort = 1, shuttle = 2 };

// Sets *state to nobody of people across and nothing spent.
// REQUIRES: 0 <= people <= max_people.
void reset_state(crossing_state* state, int32_t people);

// Applies one escort cycle: up to capacity trips on which the fastest person
// takes the slowest ones across and comes back alone, unless the trip
// finishes the crossing.
// REQUIRES: times ascending; 1 <= capacity <= people <= max_people; the near
// side holds exactly the fastest ranks and at least one person, and at least
// two unless capacity is 1.
void run_escort_cycle(crossing_state* state, const int32_t* times,
                      int32_t people, int32_t capacity, move_sink* sink);

// Applies one shuttle cycle: the fast group (ranks below capacity) crosses,
// then its members return one at a time, and between two returns the slowest
// people still on the near side cross together.
// REQUIRES: as for run_escort_cycle.
void run_shuttle_cycle(crossing_state* state, const int32_t* times,
                       int32_t people, int32_t capacity, move_sink* sink);

// What run_escort_cycle adds to the total from a state whose near side holds
// exactly ranks 0 to near - 1.
// REQUIRES: times ascending; 1 <= capacity; 2 <= near, or near is 1 and so
// is capacity.
int64_t escort_cycle_price(const int32_t* times, int32_t near,
                           int32_t capacity);

// What run_shuttle_cycle adds to the total from the same state.
// REQUIRES: as for escort_cycle_price.
int64_t shuttle_cycle_price(const int32_t* times, int32_t near,
                            int32_t capacity);

// How many people are left on the near side after a cycle that starts with
// near of them: 0 when it finishes the crossing.
// REQUIRES: as for escort_cycle_price.
int32_t near_after_cycle(int32_t near, int32_t capacity);

#endif  // RIVER_CROSSING_PLAN_GREEDY_CYCLES_H_
