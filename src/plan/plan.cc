/*
 * Runs one of two planners for an ordered group. plan_crossing turns the planner's table or log
 * into a trip list and, if asked, into reasons, while summarize_crossing counts the trips from
 * that table or log and builds no list. Both cap the boat in the same way first, so their totals
 * agree.
 */
#include "plan/plan.h"

#include <algorithm>

#include "plan/greedy.h"
#include "plan/shortest.h"

// The casts come before the products, which would otherwise overflow in 32 bits.
static_assert(int64_t{max_trips} * INT32_MIN > INT64_MIN &&
                  int64_t{max_trips} * INT32_MAX < INT64_MAX,
              "a plan's total must fit in 64 bits");

namespace {

// The greedy plan's cycles come from its log; a shortest plan has none,
// only its returns.
void explain(const crossing_group& group, plan_mode mode, int32_t capacity,
             const cycle_log* log, const trip_list& list,
             plan_reasons* reasons) {
  reasons->mode = mode;
  reasons->cycle_count = 0;
  if (log != nullptr) {
    explain_cycles(group.people, capacity, *log, reasons);
  }
  explain_returns(list, group.people, reasons);
}

}  // namespace

plan_summary summarize_crossing(const crossing_group& group, plan_mode mode) {
  const int32_t capacity = std::min(group.capacity, group.people);
  int32_t trips = 0;
  if (mode == plan_mode::shortest) {
    trip_table table;
    const int64_t total =
        plan_shortest(group.times, group.people, capacity, &table);
    for (int32_t i = 0; i < table.length; ++i) {
      // An entry with a returner is two trips, there and back, and the last one, with -1, is one:
      // three entries make 2 + 2 + 1 = 5.
      trips += table.trips[i].returner >= 0 ? 2 : 1;
    }
    return plan_summary{total, trips};
  }
  cycle_log log;
  const int64_t total = plan_cycles(group.times, group.people, capacity, &log);
  for (int32_t i = 0; i < log.length; ++i) trips += log.entries[i].trips;
  return plan_summary{total, trips};
}

int64_t plan_crossing(const crossing_group& group, plan_mode mode,
                      trip_list* list, plan_reasons* reasons) {
  const int32_t capacity = std::min(group.capacity, group.people);
  trip_recorder recorder(list, group);
  if (mode == plan_mode::shortest) {
    trip_table table;
    const int64_t total =
        plan_shortest(group.times, group.people, capacity, &table);
    play_trips(table, &recorder);
    // explain reads the returns from *list, so the table has to be played into it first.
    if (reasons != nullptr) {
      explain(group, mode, capacity, nullptr, *list, reasons);
    }
    return total;
  }
  cycle_log log;
  const int64_t total = plan_cycles(group.times, group.people, capacity, &log);
  replay_cycles(group.times, group.people, capacity, log, &recorder);
  if (reasons != nullptr) explain(group, mode, capacity, &log, *list, reasons);
  return total;
}
