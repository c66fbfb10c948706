#include "io/rest_of_line.h"

namespace {

// The C locale's whitespace but the line feed, which ends the line.
bool is_space_in_line(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

bool in_word(char c) { return c != '\n' && !is_space_in_line(c); }

}  // namespace

// Nothing past the line feed is read, so that at a console this never
// waits for a line that nobody has typed yet.
int64_t skip_rest_of_line(input* in) {
  int64_t words = 0;
  while (in->skip_while(is_space_in_line)) {
    if (*in->begin() == '\n') {
      in->use(1);
      break;
    }
    ++words;
    in->skip_while(in_word);
  }
  return words;
}
