// Writes whole numbers in plain decimal: no leading zeros or spaces, no digit
// grouping, a minus sign for negative values.  It is the stream's formatted
// output without the locale lookups that make that slow.

#ifndef RIVER_CROSSING_NUMBER_WRITER_H_
#define RIVER_CROSSING_NUMBER_WRITER_H_

#include <cstdint>
#include <ostream>

// Room for any int64_t in decimal: a sign and 19 digits.
constexpr int32_t max_number_length = 20;

// Writes value into text, which has room for max_number_length characters,
// and returns how many it wrote.
int32_t format_number(int64_t value, char* text);

// Writes value to out.
void write_number(std::ostream& out, int64_t value);

#endif  // RIVER_CROSSING_NUMBER_WRITER_H_
