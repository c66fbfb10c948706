#include "number_writer.h"

// The digits are made from the magnitude as an unsigned number, so that the
// most negative value has one as well.
int32_t format_number(int64_t value, char* text) {
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  char digits[max_number_length];
  int32_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  int32_t length = 0;
  if (value < 0) text[length++] = '-';
  while (count > 0) text[length++] = digits[--count];
  return length;
}

int32_t number_length(int64_t value) {
  char text[max_number_length];
  return format_number(value, text);
}
