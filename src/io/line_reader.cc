#include "io/line_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr char byte_order_mark[] = "\xef\xbb\xbf";
constexpr int32_t byte_order_mark_size = sizeof byte_order_mark - 1;

// The whitespace of the C locale but the line feed, and the comma of CSV.
bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' ||
         c == ',';
}

bool ends_token(char c) { return c == '\n' || is_separator(c); }

}  // namespace

// The mark may come over several reads; more is read only while the bytes
// at hand may still be its start, so that a line that begins otherwise is
// answered as soon as it is whole.
void line_reader::skip_byte_order_mark() {
  if (!in_->fill()) return;
  for (;;) {
    const auto at_hand = static_cast<int32_t>(in_->end() - in_->begin());
    const int32_t compared =
        at_hand < byte_order_mark_size ? at_hand : byte_order_mark_size;
    if (std::memcmp(in_->begin(), byte_order_mark,
                    static_cast<size_t>(compared)) != 0) {
      return;
    }
    if (compared == byte_order_mark_size) return in_->use(compared);
    if (!in_->read_more()) return;
  }
}

// A last line without its line feed is a line all the same.
bool line_reader::next_line() {
  while (in_->fill()) {
    ++line_number_;
    if (!in_->skip_while(is_separator)) return false;
    const char first = *in_->begin();
    if (first != '\n' && first != '#') return true;
    finish_line();
  }
  return false;
}

bool line_reader::at_line_end() {
  return !in_->skip_while(is_separator) || *in_->begin() == '\n';
}

read_status line_reader::next_number(int32_t* value) {
  if (at_line_end()) return read_status::missing;
  return read_token(in_, ends_token, value);
}

int32_t line_reader::next_word(char* text, int32_t room) {
  if (at_line_end()) return 0;
  int32_t length = 0;
  in_->skip_while([text, room, &length](char c) {
    if (ends_token(c)) return false;
    if (length < room) text[length] = c;
    if (length <= room) ++length;
    return true;
  });
  return length;
}

read_status line_reader::next_time(token_name* name, int32_t* value) {
  name->given = false;
  if (at_line_end()) return read_status::missing;
  return read_named_token(in_, ends_token, name, value);
}

void line_reader::finish_line() {
  if (in_->skip_while([](char c) { return c != '\n'; })) in_->use(1);
}
