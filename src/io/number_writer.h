// Writes whole numbers in plain decimal: no leading zeros or spaces, no digit
// grouping, a minus sign for negative values.

#ifndef RIVER_CROSSING_IO_NUMBER_WRITER_H_
#define RIVER_CROSSING_IO_NUMBER_WRITER_H_

#include <cstdint>

// Room for any int64_t in decimal: a sign and 19 digits.
constexpr int32_t max_number_length = 20;

// How many characters value takes in plain decimal, a minus sign included.
int32_t digit_count(int64_t value);

// Writes value into text, which has room for max_number_length characters,
// and returns how many it wrote.
int32_t format_number(int64_t value, char* text);

#endif  // RIVER_CROSSING_IO_NUMBER_WRITER_H_
