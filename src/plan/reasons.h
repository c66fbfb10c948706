// Why a plan is what it is, for a reader who follows it trip by trip: for
// the greedy plan, what each cycle's two plans would take from where the
// cycle begins and which one the rule kept; for any plan, who brings the
// boat back.  Worked out apart from the planners and only when asked, so
// that a plan costs nothing more without it.

#ifndef RIVER_CROSSING_PLAN_REASONS_H_
#define RIVER_CROSSING_PLAN_REASONS_H_

#include <cstdint>

#include "plan/greedy.h"
#include "plan/greedy_cycles.h"
#include "plan/group.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"

// A set of people by their place in the group, one bit a place.
using place_set = uint64_t;
static_assert(max_people <= 64, "a place_set holds every place of a group");

// The set that holds place alone.
constexpr place_set place_bit(int32_t place) { return place_set{1} << place; }

// The cycle plan's name as every format spells it: "escort" or "shuttle".
constexpr const char* cycle_name(plan_kind kind) {
  return kind == plan_kind::shuttle ? "shuttle" : "escort";
}

// One cycle of the greedy plan, as the rule saw it.
struct cycle_reason {
  place_set start;     // who is on the start bank as the cycle begins
  int64_t escort;      // what the escort cycle's own trips take from there
  int64_t shuttle;     // what the shuttle cycle's own trips take from there
  plan_kind kept;      // the plan the rule kept
  int32_t first_trip;  // where the kept cycle's trips begin in the trip list
  int32_t trips;       // how many trips it made
};

// Why a plan of this mode is so.  A greedy plan has at most as many cycles
// as the log has entries.
struct plan_reasons {
  plan_mode mode;
  cycle_reason cycles[max_people];  // the greedy plan's, in order
  int32_t cycle_count;              // 0 for a shortest plan
  place_set returners;              // who ever brings the boat back
};

// Fills reasons->cycles by replaying the log from a fresh state and pricing
// both cycle plans, silently, from the state that each cycle begins in.  A
// cycle that gets everybody across stops there, so in the last cycle each
// price covers only the trips that its plan made.
// REQUIRES: as for replay_cycles, on the group's ascending times.
void explain_cycles(const crossing_group& group, int32_t capacity,
                    const cycle_log& log, plan_reasons* reasons);

// Sets reasons->returners from the returns of the list.
void explain_returns(const trip_list& list, plan_reasons* reasons);

#endif  // RIVER_CROSSING_PLAN_REASONS_H_
