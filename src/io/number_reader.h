// Reads whole decimal numbers: an optional sign and decimal digits with
// nothing else in the token, so "10abc" is refused instead of being read as
// 10.  One scanner, private to the reader, serves both the input, where
// whitespace separates the tokens, and the words of the command line.  A
// token of the input may also be NAME=NUMBER, a time with a person's name.

#ifndef RIVER_CROSSING_IO_NUMBER_READER_H_
#define RIVER_CROSSING_IO_NUMBER_READER_H_

#include <cstdint>

#include "io/input.h"

// What reading one number found.
enum class read_status {
  ok,
  not_a_number,  // the token is not a sign and digits alone
  out_of_range,  // the token is a number beyond the 32-bit signed range
  missing,       // the input ended before any token
  failed,        // a read failed before the token ended (input::error)
};

// The most bytes that a person's name may have.
constexpr int32_t max_name_bytes = 32;

// The name that stands before the first '=' of a token, where the token
// has one.  A name longer than max_name_bytes keeps only its first bytes,
// but its length says that there were more.
struct token_name {
  bool given;                 // whether the token holds '='
  int32_t length;             // counted as far as max_name_bytes + 1
  char text[max_name_bytes];  // its first bytes, as many as fit
};

// Reads a whole word, such as one argument of the command line.
read_status read_word(const char* word, int32_t* value);

// The bytes that end a token, marked by their value as an unsigned char, so
// that the test at a token's end is one look-up.
struct token_ends {
  bool marked[256];
};

// Reads the most common token, a sign and one to nine digits, which cannot
// leave 32 bits, from begin up to the byte that ends it, which ends marks
// and which must come before end.  Returns where the token ended, or null,
// with nothing read, for any other token: the general readers take those.
// It is written here so that a reader's loop can inline it.
// REQUIRES: begin <= end; *end can be read and is no digit.
inline const char* read_short_number(const char* begin, const char* end,
                                     const token_ends& ends, int32_t* value) {
  const char* at = begin;
  const bool negative = at != end && *at == '-';
  if (negative || (at != end && *at == '+')) ++at;
  const char* digits = at;
  // Unsigned, so that a longer run wraps harmlessly before it is refused.
  uint32_t magnitude = 0;
  for (; *at >= '0' && *at <= '9'; ++at) {
    magnitude = magnitude * 10 + static_cast<uint32_t>(*at - '0');
  }
  if (at == digits || at - digits > 9 || at == end ||
      !ends.marked[static_cast<unsigned char>(*at)]) {
    return nullptr;
  }
  const auto number = static_cast<int32_t>(magnitude);
  *value = negative ? -number : number;
  return at;
}

// Reads one token from in, which starts at the next byte and ends before the
// first byte that ends marks, or at the end of the input.  A token that
// holds any other byte than a sign and digits is read to its end all the
// same.
// REQUIRES: in is not at the end of the input.
read_status read_token(input* in, const token_ends& ends, int32_t* value);

// Reads one token as read_token does, but a token that holds '=' is
// NAME=NUMBER: the bytes before the first '=' go to *name, and only what
// follows is read as the number, which a second '=' makes none.  A line of
// any length is read so, since no name is kept past max_name_bytes.
// REQUIRES: in is not at the end of the input.
read_status read_named_token(input* in, const token_ends& ends,
                             token_name* name, int32_t* value);

// Skips whitespace and reads one token from in.  Nothing after the token is
// used: the character that ends it is left for the next reader.
read_status read_number(input* in, int32_t* value);

#endif  // RIVER_CROSSING_IO_NUMBER_READER_H_
