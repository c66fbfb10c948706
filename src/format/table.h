// The plan as a table: one row per trip, with who is aboard, what the trip
// takes, the clock after it, and who is on each bank then, by time or, where
// the group has names, by name.  Every column is as wide as its widest cell
// in code points, so no cell is ever cut or wrapped and the columns line up
// on a terminal.

#ifndef RIVER_CROSSING_FORMAT_TABLE_H_
#define RIVER_CROSSING_FORMAT_TABLE_H_

#include "io/output.h"
#include "plan/trip_list.h"

// Writes the header and a row for every trip, each as a whole line.
// REQUIRES: group ordered (order_group); list made for this group.
void write_table(output* out, const crossing_group& group,
                 const trip_list& list);

#endif  // RIVER_CROSSING_FORMAT_TABLE_H_
