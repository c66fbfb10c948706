#include "number_writer.h"

// The digits are made from the magnitude as an unsigned number, so that the
// most negative value has one as well.  They are counted first and written
// from the last one back, straight into place.
int32_t format_number(int64_t value, char* text) {
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  int32_t length = value < 0 ? 1 : 0;
  if (value < 0) text[0] = '-';
  for (uint64_t rest = magnitude; rest >= 10; rest /= 10) ++length;
  ++length;
  char* at = text + length;
  do {
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  return length;
}

int32_t number_length(int64_t value) {
  char text[max_number_length];
  return format_number(value, text);
}
