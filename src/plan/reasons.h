// Why a plan is what it is, for a reader who follows it trip by trip: for
// the greedy plan, what each cycle's two plans would take from where the
// cycle begins and which one the rule kept; for any plan, who brings the
// boat back.  Read from what the planners did, and only when asked, so
// that a plan costs nothing more without it.

#ifndef RIVER_CROSSING_PLAN_REASONS_H_
#define RIVER_CROSSING_PLAN_REASONS_H_

#include <cstdint>

#include "plan/greedy.h"
#include "plan/greedy_cycles.h"
#include "plan/group.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"

// The cycle plan's name as every format spells it: "escort" or "shuttle".
constexpr const char* cycle_name(cycle_kind kind) {
  return kind == cycle_kind::shuttle ? "shuttle" : "escort";
}

// One cycle of the greedy plan, as the rule saw it.  The start bank holds
// the near fastest people, ranks 0 to near - 1, as every cycle begins with
// the fastest on it; a count, not a set, so that it takes the same room
// for any size of group.
struct cycle_reason {
  int32_t near;        // how many are on the start bank as the cycle begins
  cycle_kind kept;     // the plan the rule kept
  int64_t escort;      // what the escort cycle's own trips take from there
  int64_t shuttle;     // what the shuttle cycle's own trips take from there
  int32_t first_trip;  // where the kept cycle's trips begin in the trip list
  int32_t trips;       // how many trips it made
};

// Why a plan of this mode is so.  A greedy plan has at most as many cycles
// as the log has entries, and no more than max_people.
struct plan_reasons {
  plan_mode mode;
  cycle_reason cycles[max_people];  // the greedy plan's, in order
  int32_t cycle_count;              // 0 for a shortest plan
  bool returns[max_people];         // by place: ever brings the boat back
  int32_t returner_count;           // how many places returns holds
};

// Fills reasons->cycles from what the planner priced and kept, cycle by
// cycle, in the log: where each cycle begins and where its trips begin
// follow from how many were left and the trips before it.
// REQUIRES: log is what plan_cycles made of a group of people and this
// capacity.
void explain_cycles(int32_t people, int32_t capacity, const cycle_log& log,
                    plan_reasons* reasons);

// Sets reasons->returns and returner_count from the returns of the list.
// REQUIRES: list made for a group of people.
void explain_returns(const trip_list& list, int32_t people,
                     plan_reasons* reasons);

#endif  // RIVER_CROSSING_PLAN_REASONS_H_
