// The plan as one JSON object on one line, for scripts: the group as given,
// and every trip with the places of those aboard, its duration and the
// clock after it.

#ifndef RIVER_CROSSING_FORMAT_JSON_H_
#define RIVER_CROSSING_FORMAT_JSON_H_

#include <cstdint>

#include "io/output.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"

// Writes the whole object and a line end.  People are named by their place
// in the group, from 1.
// REQUIRES: group ordered (order_group); list made for this group in mode.
void write_json(output* out, const crossing_group& group, plan_mode mode,
                const trip_list& list, int64_t total);

// Writes the object for a boat of one, which plans nothing.
// REQUIRES: group.given holds group.people times.
void write_json_capacity_one(output* out, const crossing_group& group,
                             plan_mode mode);

#endif  // RIVER_CROSSING_FORMAT_JSON_H_
