#include "number_reader.h"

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

// The magnitude is kept in 64 bits and stops growing once it is out of the
// 32-bit range, so no digit string is long enough to overflow it.
read_status read_number(std::istream& in, int32_t* value) {
  while (is_space(in.peek())) in.get();
  if (traits::eq_int_type(in.peek(), traits::eof())) {
    return read_status::missing;
  }
  const bool negative = in.peek() == '-';
  if (negative || in.peek() == '+') in.get();
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t magnitude = 0;
  bool any_digit = false;
  for (traits::int_type c = in.peek(); !is_end(c); c = in.peek()) {
    if (!is_digit(c)) return read_status::not_a_number;
    in.get();
    any_digit = true;
    if (magnitude <= limit) magnitude = magnitude * 10 + (c - '0');
  }
  if (!any_digit) return read_status::not_a_number;
  if (magnitude > limit) return read_status::out_of_range;
  *value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return read_status::ok;
}
