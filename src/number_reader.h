// Reads whole decimal numbers from a stream, one whitespace-separated token at
// a time.  A token is an optional sign and decimal digits with nothing glued
// to it, so "10abc" is refused instead of being read as 10.

#ifndef RIVER_CROSSING_NUMBER_READER_H_
#define RIVER_CROSSING_NUMBER_READER_H_

#include <cstdint>
#include <istream>

// What reading one number found.
enum class read_status {
  ok,
  not_a_number,  // the token is not a sign and digits alone
  out_of_range,  // the token is a number beyond the 32-bit signed range
  missing,       // the input ended before any token
};

// Skips whitespace and reads one token into *value.  Reading stops at the
// first character that rules the token out, or before the whitespace that
// ends it, so nothing after the token is consumed.
read_status read_number(std::istream& in, int32_t* value);

#endif  // RIVER_CROSSING_NUMBER_READER_H_
