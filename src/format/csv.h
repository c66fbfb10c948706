// A group's summary as one row of comma-separated values, for a study that
// wants the totals of many groups and none of their trips: where the group
// came from, its size, each plan's total and number of trips, and why there
// is no plan where there is none, under a header that names the columns.
// Fields are quoted as RFC 4180 has it, so that a CSV reader takes the rows
// as they are.

#ifndef RIVER_CROSSING_FORMAT_CSV_H_
#define RIVER_CROSSING_FORMAT_CSV_H_

#include <cstdint>

#include "format/json.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"

// A number of a row that may not be known, whose field is then empty.
struct csv_number {
  bool known;
  int64_t value;
};

// What a row says before its plans: the line, with its id where the lines
// have ids, and the group's capacity and number of people.
struct csv_head {
  input_line line;  // line 0, a group that came another way, is row 1
  csv_number capacity;
  csv_number people;
};

// Writes the header line: line, id where the lines have ids, capacity,
// people, then for each of the count plans of modes its total and its
// trips (greedy_total, greedy_trips), then reason and error.
// REQUIRES: count is 1 or 2.
void write_csv_header(output* out, const plan_mode* modes, int32_t count,
                      bool ids);

// Writes the row of a planned group, with the total and the number of trips
// of each of the count plans, in their order.
// REQUIRES: count is 1 or 2; plans made for group.
void write_csv_plans(output* out, const crossing_group& group,
                     const shown_plan* plans, int32_t count, input_line line);

// Writes the row of a boat of one: no total and no trips for any of the
// count plans, and the words that say there is no plan as the reason.
// REQUIRES: count is 1 or 2.
void write_csv_capacity_one(output* out, const crossing_group& group,
                            int32_t count, input_line line);

// Writes a row that refuses the group, up to where the words of its error
// go, with the plans' fields empty; end_csv_error closes the error and the
// row.  The words go into a quoted field as they are.
// REQUIRES: count is 1 or 2; the words written between hold no '"' and no
// line end.
void begin_csv_error(output* out, const csv_head& head, int32_t count);
void end_csv_error(output* out);

#endif  // RIVER_CROSSING_FORMAT_CSV_H_
