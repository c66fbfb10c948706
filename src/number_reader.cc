#include "number_reader.h"

#include <streambuf>
#include <string>

namespace {

using traits = std::char_traits<char>;

// The C locale's whitespace, spelled out so that no locale can widen it.
bool is_space(traits::int_type c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool is_end(traits::int_type c) {
  return traits::eq_int_type(c, traits::eof()) || is_space(c);
}

bool is_digit(traits::int_type c) { return c >= '0' && c <= '9'; }

}  // namespace

// The characters are taken from the stream buffer itself: going through the
// stream would build a sentry for every one of them.  Each character is taken
// first and the one that ends the token is put back, which costs one put-back
// per number instead of a look-ahead per character.  The magnitude is kept in
// 64 bits and stops growing once it is out of the 32-bit range, so no digit
// string is long enough to overflow it.
read_status read_number(std::istream& in, int32_t* value) {
  std::streambuf* buffer = in.rdbuf();
  traits::int_type c = buffer->sbumpc();
  while (is_space(c)) c = buffer->sbumpc();
  if (traits::eq_int_type(c, traits::eof())) return read_status::missing;
  const bool negative = c == '-';
  if (negative || c == '+') c = buffer->sbumpc();
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t magnitude = 0;
  bool any_digit = false;
  for (; is_digit(c); c = buffer->sbumpc()) {
    any_digit = true;
    if (magnitude <= limit) magnitude = magnitude * 10 + (c - '0');
  }
  if (!traits::eq_int_type(c, traits::eof())) buffer->sungetc();
  if (!any_digit || !is_end(c)) return read_status::not_a_number;
  if (magnitude > limit) return read_status::out_of_range;
  *value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return read_status::ok;
}
