// Writes a planned crossing in the format asked for, so that the dialogue
// and the group on the command line show their plans alike.

#ifndef RIVER_CROSSING_PLAN_FORMAT_H_
#define RIVER_CROSSING_PLAN_FORMAT_H_

#include <cstdint>

#include "output.h"
#include "plan_mode.h"
#include "trip_format.h"
#include "trip_list.h"

// Writes the trips and the empty line and total line after them, as text
// or as a table, or the whole JSON object.
// REQUIRES: group ordered (order_group); list and total made for this group
// in mode.
void write_plan(output* out, trip_format format, plan_mode mode,
                const crossing_group& group, const trip_list& list,
                int64_t total);

#endif  // RIVER_CROSSING_PLAN_FORMAT_H_
