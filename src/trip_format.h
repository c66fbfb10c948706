// How the planned trips are shown.

#ifndef RIVER_CROSSING_TRIP_FORMAT_H_
#define RIVER_CROSSING_TRIP_FORMAT_H_

// "Go:"/"Return:" lines, a table with the banks after every trip, or one
// JSON object (for the group on the command line only).
enum class trip_format { text, table, json };

#endif  // RIVER_CROSSING_TRIP_FORMAT_H_
