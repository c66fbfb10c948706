// What is left of an input line once the numbers wanted from it are read:
// after a mistake a person made at the console, or past the last number.

#ifndef RIVER_CROSSING_IO_REST_OF_LINE_H_
#define RIVER_CROSSING_IO_REST_OF_LINE_H_

#include <cstdint>

#include "io/input.h"

// Uses the rest of the current line and its line feed, or everything up to
// the end of the input where no line feed comes, and returns how many words
// it held: runs of bytes that are not whitespace.
int64_t skip_rest_of_line(input* in);

#endif  // RIVER_CROSSING_IO_REST_OF_LINE_H_
