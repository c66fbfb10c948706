// The formats a plan can be shown in, and the calls that write one plan, or
// the answer to a boat of one, in any of them, so that every way in shows
// its answers alike.

#ifndef RIVER_CROSSING_FORMAT_FORMAT_H_
#define RIVER_CROSSING_FORMAT_FORMAT_H_

#include <cstdint>

#include "format/json.h"
#include "format/svg_scale.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"

// How the planned trips are shown: "Go:"/"Return:" lines, a table with the
// banks after every trip, or, for the group on the command line only, one
// JSON object, one row of CSV that sums the plans up with no trip, or one
// SVG picture.
enum class trip_format { text, table, json, csv, svg };

// Writes what the format puts before its first answer: CSV's header line,
// for the count plans of modes and with the id column where ids, and
// nothing in any other format.
// REQUIRES: count is 1 or 2.
void write_answers_head(output* out, trip_format format, const plan_mode* modes,
                        int32_t count, bool ids);

// How the plans are shown: the format, and a picture's axis.
struct shown_style {
  trip_format format;
  time_axis axis;  // for svg
};

// Writes the trips and the empty line and total line after them, as text
// or as a table, or the whole JSON object, CSV row or picture.  A JSON
// object names line first where it is given.  A plan with reasons says them
// too, but for CSV, which has no room for them.
// REQUIRES: group ordered (order_group); plan made for this group; for svg,
// no time negative.
void write_plan(output* out, const shown_style& style,
                const crossing_group& group, const shown_plan& plan,
                input_line line = input_line{0});

// Writes the answer to a boat of one for the count plans of modes: text and
// table say it once, JSON gives one object for each plan, CSV one row with
// no plan, and SVG one picture that names them.  JSON asked to explain
// gives each object its reasons' member, empty.
// REQUIRES: count is 1 or 2; for JSON, group.given holds group.people times.
void write_capacity_one(output* out, const shown_style& style,
                        const crossing_group& group, const plan_mode* modes,
                        int32_t count, bool explain,
                        input_line line = input_line{0});

#endif  // RIVER_CROSSING_FORMAT_FORMAT_H_
