// Where in the input a group was read from, for the formats that name it.

#ifndef RIVER_CROSSING_FORMAT_INPUT_LINE_H_
#define RIVER_CROSSING_FORMAT_INPUT_LINE_H_

#include <cstdint>

// The line of the input that a group was read from, counted from 1, which
// a JSON object then names first as "line"; 0 for a group that came another
// way.  The other formats leave it out.
struct input_line {
  int64_t number;
};

#endif  // RIVER_CROSSING_FORMAT_INPUT_LINE_H_
