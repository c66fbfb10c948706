// The two cycle plans of the greedy rule worked out again from their rules,
// on nothing but the group's times and who is on the start bank, so that
// the reasons the program gives can be held to them.  People with equal
// times are alike, so a bank is a list of times.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_BANK_MODEL_H_
#define RIVER_CROSSING_TESTS_SUPPORT_BANK_MODEL_H_

#include <cstdint>
#include <vector>

#include "support/trip_report.h"

// What one cycle plan does from a start bank: its trips, each with the
// times aboard in the order they board, and what they take.
struct model_cycle {
  std::vector<printed_trip> trips;
  int64_t cost = 0;
};

// The escort cycle: the fastest takes the slowest across, one boatload a
// trip, and comes back alone unless everybody is over.
// REQUIRES: start holds some of times, the fastest among them, and is no
// larger than times; capacity >= 1.
model_cycle model_escort(const std::vector<int32_t>& times,
                         const std::vector<int64_t>& start, int capacity);

// The shuttle cycle: the fast group crosses, then its members come back one
// at a time, the slowest left crossing between two returns.
// REQUIRES: as for model_escort.
model_cycle model_shuttle(const std::vector<int32_t>& times,
                          const std::vector<int64_t>& start, int capacity);

// Takes the trip's people off the bank it leaves and puts them on the other:
// the start bank loses those who go and gains the one who returns.
void move_across(const printed_trip& trip, std::vector<int64_t>* start);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_BANK_MODEL_H_
