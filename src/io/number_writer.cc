#include "io/number_writer.h"

namespace {

// "00" to "99", so that each division by 100 gives two digits at once.
constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

uint64_t magnitude_of(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value)
                   : static_cast<uint64_t>(value);
}

}  // namespace

// The magnitude is taken as an unsigned number, so that the most negative
// value has one as well.
int32_t digit_count(int64_t value) {
  int32_t count = value < 0 ? 2 : 1;
  uint64_t magnitude = magnitude_of(value);
  for (; magnitude >= 100; magnitude /= 100) count += 2;
  return magnitude >= 10 ? count + 1 : count;
}

// The digits are counted first and written from the last one back, straight
// into place.
int32_t format_number(int64_t value, char* text) {
  uint64_t magnitude = magnitude_of(value);
  const int32_t length = digit_count(value);
  if (value < 0) text[0] = '-';
  char* at = text + length;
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
  return length;
}
