#include "io/number_writer.h"

namespace {

// "00" to "99", so that each division by 100 gives two digits at once.
constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

// Counted by comparisons, which cost less than the divisions of a loop.
int32_t short_digit_count(uint32_t magnitude) {
  if (magnitude < 10000) {
    if (magnitude < 100) return magnitude < 10 ? 1 : 2;
    return magnitude < 1000 ? 3 : 4;
  }
  if (magnitude < 100000000) {
    if (magnitude < 1000000) return magnitude < 100000 ? 5 : 6;
    return magnitude < 10000000 ? 7 : 8;
  }
  return magnitude < 1000000000 ? 9 : 10;
}

// Writes the digits from the last one back, straight into place, ending at
// end.  The type is the caller's: 32 bits divide faster than 64.
template <typename unsigned_type>
void write_digits(unsigned_type magnitude, char* end) {
  char* at = end;
  for (; magnitude >= 100; magnitude /= 100) {
    const char* pair = digit_pairs + 2 * (magnitude % 100);
    *--at = pair[1];
    *--at = pair[0];
  }
  if (magnitude >= 10) {
    *--at = digit_pairs[2 * magnitude + 1];
    *--at = digit_pairs[2 * magnitude];
  } else {
    *--at = static_cast<char>('0' + magnitude);
  }
}

// Past 32 bits a number has 10 digits at least.
int32_t long_digit_count(uint64_t magnitude) {
  int32_t count = 10;
  for (magnitude /= 10000000000; magnitude > 0; magnitude /= 10) ++count;
  return count;
}

// Most numbers fit in 32 bits, where counting and dividing cost less.
int32_t format_magnitude(uint64_t magnitude, char* text) {
  if (magnitude <= UINT32_MAX) {
    const auto small = static_cast<uint32_t>(magnitude);
    const int32_t length = short_digit_count(small);
    write_digits(small, text + length);
    return length;
  }
  const int32_t length = long_digit_count(magnitude);
  write_digits(magnitude, text + length);
  return length;
}

uint64_t magnitude_of(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value)
                   : static_cast<uint64_t>(value);
}

}  // namespace

int32_t digit_count(int64_t value) {
  const uint64_t magnitude = magnitude_of(value);
  const int32_t sign = value < 0 ? 1 : 0;
  if (magnitude <= UINT32_MAX) {
    return sign + short_digit_count(static_cast<uint32_t>(magnitude));
  }
  return sign + long_digit_count(magnitude);
}

// The digits are made from the magnitude as an unsigned number, so that the
// most negative value has one as well.
int32_t format_number(int64_t value, char* text) {
  if (value >= 0) return format_magnitude(static_cast<uint64_t>(value), text);
  text[0] = '-';
  return 1 + format_magnitude(0 - static_cast<uint64_t>(value), text + 1);
}
