// The judge of a plan made anywhere: it replays trip after trip on the two
// banks and finds the first rule that the plan breaks, or its total.  People
// are known to it by kind: in a group with names each person is a kind of
// their own, and without names everybody of one time is one kind, since
// people of equal times are alike.  Within a kind those on the far bank are
// always its first ranks, so that a kind's count on each bank is all it
// keeps, and a trip of any length costs the same.

#ifndef RIVER_CROSSING_PLAN_PLAN_CHECK_H_
#define RIVER_CROSSING_PLAN_PLAN_CHECK_H_

#include <cstdint>

#include "plan/group.h"
#include "plan/trip_list.h"

// The rules a plan can break, each the first one found as it is read; within
// one trip, in this order from after_all_across to not_on_bank.
enum class plan_fault {
  none,
  not_a_trip,          // a line that is neither a trip nor the total
  after_all_across,    // a trip after everybody is across
  starts_with_return,  // the first trip is a return
  same_way,            // the boat goes the way it came
  nobody_aboard,
  too_many,      // more aboard than the boat holds
  not_in_group,  // a name or time that nobody of the group has
  not_on_bank,   // somebody who is not where the boat is
  left_behind,   // the plan ends with somebody on the start bank
  wrong_total,   // the stated total is not the sum of the trips
};

// Why somebody who is in the group cannot board this trip.
enum class misplaced { on_start_bank, on_far_bank, aboard_already };

// What boarding one person came to.
enum class boarding { aboard, stranger, misplaced };

// A plan's verdict so far, and where it stands.
struct plan_check {
  const crossing_group* group;
  int32_t kinds;                   // how many kinds the group has
  int32_t kind_of[max_people];     // by rank
  int32_t rank_of[max_people];     // by place
  int32_t first_rank[max_people];  // by kind: its fastest rank
  int32_t size[max_people];        // by kind: how many it holds
  int32_t far[max_people];         // by kind: how many are on the far bank
  int32_t aboard[max_people];      // by kind: how many are on this trip
  int32_t by_name[max_people];     // ranks in the byte order of names
  int32_t boarded[max_people];     // the kinds aboard this trip, in order
  int32_t boarded_kinds;           // entries of boarded
  int32_t across;                  // people on the far bank
  bool boat_far;                   // the boat is on the far bank
  int64_t trips;                   // trips begun
  int64_t total;                   // what the finished trips take
  trip_way way;                    // of the trip being read
  int64_t on_trip;                 // people named on it
  int32_t duration;                // the slowest aboard so far
  bool stranger_seen;              // some word on it names nobody
  bool misplaced_seen;             // some person on it cannot board
  misplaced why_misplaced;         // of the first such person
  trip_list* record;               // where whole trips go, or null
  bool record_full;                // a trip did not fit in record
};

// Starts a check of a plan for group, with everybody on the start bank.
// Where record is not null, each trip that passes goes into it, by place,
// as long as it has room.
// REQUIRES: group ordered (order_group) and outlives the check; 1 <=
// people; capacity >= 1.
void begin_plan_check(plan_check* check, const crossing_group& group,
                      trip_list* record);

// The kind named by a word of a plan: by name where the group has names,
// else by a time written in decimal digits; -1 where nobody has it.
int32_t find_kind(const plan_check& check, const char* word, int32_t length);

// Begins the next trip in this way.  Returns the first of the trip's own
// rules up to same_way that it breaks, or none.
plan_fault begin_trip(plan_check* check, trip_way way);

// Puts somebody of kind (-1: a stranger) on the trip begun, from the bank
// where the boat is, and says whether that could be done.  The first
// misplaced person's reason is kept.
boarding board(plan_check* check, int32_t kind);

// Ends the trip begun: returns its first fault from nobody_aboard to
// not_on_bank, or moves everybody aboard to the other bank and adds what the
// trip takes to the total.
plan_fault end_trip(plan_check* check);

// The fault of a plan that ends here: left_behind while anybody is on the
// start bank, or none.
plan_fault end_plan(const plan_check& check);

// The fault of a plan that ends with a line that says it takes stated:
// left_behind first, then wrong_total, or none.
plan_fault end_plan_with_total(const plan_check& check, int64_t stated);

// Whether the person at place is on the start bank.
// REQUIRES: 0 <= place < people.
bool on_start_bank(const plan_check& check, int32_t place);

#endif  // RIVER_CROSSING_PLAN_PLAN_CHECK_H_
