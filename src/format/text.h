// The plan as the dialogue has always shown it: a "Go: " line for every
// forward trip, listing who crosses, and a "Return: " line for every return;
// and the dialogue's answer to a boat of one, which the other formats quote.

#ifndef RIVER_CROSSING_FORMAT_TEXT_H_
#define RIVER_CROSSING_FORMAT_TEXT_H_

#include <cstdint>

#include "io/output.h"
#include "plan/reasons.h"
#include "plan/trip_list.h"

// The answer to a boat that cannot bring anybody back.  Its spelling, typo
// and missing space included, is part of the exact output that users and
// scripts compare against: never correct it.
constexpr char capacity_one_text[] =
    "No solution. Becuase,boat capacity is only one.";

// Writes every trip of the list as a whole line, naming each person by
// time, or by name where the group has names.  Each person on a "Go: "
// line is followed by one space, so the line ends in one.  Where reasons
// is not null, each of its lines stands before the trips it explains.
// REQUIRES: reasons, if any, made with list.
void print_moves(output* out, const crossing_group& group,
                 const trip_list& list, const plan_reasons* reasons);

#endif  // RIVER_CROSSING_FORMAT_TEXT_H_
