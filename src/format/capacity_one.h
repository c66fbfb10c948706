// The answer to a boat of one, which every format prints in its own way.

#ifndef RIVER_CROSSING_FORMAT_CAPACITY_ONE_H_
#define RIVER_CROSSING_FORMAT_CAPACITY_ONE_H_

// The answer to a boat that cannot bring anybody back.  Its spelling, typo
// and missing space included, is part of the exact output that users and
// scripts compare against: never correct it.
constexpr char capacity_one_text[] =
    "No solution. Becuase,boat capacity is only one.";

#endif  // RIVER_CROSSING_FORMAT_CAPACITY_ONE_H_
