// What the program accepts as the group and the boat, and the words it uses
// to refuse the rest.  The dialogue and the command line check the same
// values in the same order, and both refuse them in these words.

#ifndef RIVER_CROSSING_APP_GROUP_RULES_H_
#define RIVER_CROSSING_APP_GROUP_RULES_H_

#include <cstdint>

#include "format/capacity_one.h"
#include "io/number_reader.h"
#include "io/output.h"
#include "plan/plan_mode.h"

// The values that the program asks for, so that a refusal can name one.
enum class asked_value { people, capacity, time };

// Why the program stops before planning, if it does.
enum class refusal_kind {
  none,
  capacity_one,
  not_a_number,
  out_of_range,
  missing,
};

struct refusal {
  refusal_kind kind;
  asked_value value;
  int32_t index;  // 1-based, for asked_value::time
};

// The refusal for what reading that value found, if it found no number.
refusal refusal_for(read_status status, asked_value value, int32_t index);

// Checks the number of people: from 1 to max_people.
refusal check_people(int32_t people);

// Checks the capacity of a boat that is not 1: at least 2.
refusal check_capacity(int32_t capacity);

// Checks time index (1-based): a shortest crossing needs it not negative.
refusal check_time(int32_t time, int32_t index, plan_mode mode);

// Writes the words that refuse a value, such as "time 2 of 3 is not a whole
// number.", with no line end.
// REQUIRES: r.kind is one of the refusals of a number.
void write_refusal(output* out, const refusal& r, int32_t people,
                   plan_mode mode);

#endif  // RIVER_CROSSING_APP_GROUP_RULES_H_
