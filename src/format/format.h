// The formats a plan can be shown in, and the one call that writes a plan
// in any of them, so that the dialogue and the group on the command line
// show their plans alike.

#ifndef RIVER_CROSSING_FORMAT_FORMAT_H_
#define RIVER_CROSSING_FORMAT_FORMAT_H_

#include <cstdint>

#include "format/input_line.h"
#include "io/output.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"

// How the planned trips are shown: "Go:"/"Return:" lines, a table with the
// banks after every trip, or, for the group on the command line only, one
// JSON object or one SVG picture.
enum class trip_format { text, table, json, svg };

// Writes the trips and the empty line and total line after them, as text
// or as a table, or the whole JSON object or picture.
// REQUIRES: group ordered (order_group); list and total made for this group
// in mode; for svg, no time negative.
void write_plan(output* out, trip_format format, plan_mode mode,
                const crossing_group& group, const trip_list& list,
                int64_t total, input_line line = input_line{0});

#endif  // RIVER_CROSSING_FORMAT_FORMAT_H_
