// Exact shortest crossings found the slow way, by searching every schedule,
// and a check that a printed schedule is one that can really be rowed.  The
// tests judge the planners against these.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_EXHAUSTIVE_SEARCH_H_
#define RIVER_CROSSING_TESTS_SUPPORT_EXHAUSTIVE_SEARCH_H_

#include <cstdint>
#include <string>
#include <vector>

#include "support/trip_report.h"

// The cheapest of all schedules: Dijkstra over (who is across, boat side),
// where any group of 1 to capacity people on the boat's side may cross, in
// either direction.
// REQUIRES: times not negative; 1 <= times.size() <= 12.
int64_t optimum_by_people(const std::vector<int32_t>& times, int capacity);

// The same search for a group in which counts[i] people have time values[i],
// over how many of each time are across.  Any mix of times may cross.
// REQUIRES: values not negative; the product of (counts[i] + 1) is small.
int64_t optimum_by_counts(const std::vector<int32_t>& values,
                          const std::vector<int>& counts, int capacity);

// The classic optimum for a boat of two: the slowest either crosses with the
// fastest, or the two slowest cross together after the two fastest.
// REQUIRES: times ascending and not negative.
int64_t optimum_for_two(const std::vector<int32_t>& times);

// Replays the printed trips on the people themselves: each passenger must be
// on the boat's side, each boat must carry 1 to capacity people, and all must
// end across.  Returns an empty string, or what went wrong.
std::string replay_schedule(const trip_report& report,
                            const std::vector<int32_t>& times, int capacity);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_EXHAUSTIVE_SEARCH_H_
