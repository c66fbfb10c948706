#include "io/line_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr char byte_order_mark[] = "\xef\xbb\xbf";
constexpr int32_t byte_order_mark_size = sizeof byte_order_mark - 1;

constexpr token_ends marked(const char* bytes) {
  token_ends ends{};
  for (; *bytes != '\0'; ++bytes) {
    ends.marked[static_cast<unsigned char>(*bytes)] = true;
  }
  return ends;
}

// The whitespace of the C locale but the line feed, and the comma of CSV.
constexpr token_ends separators = marked(" \t\v\f\r,");
// What ends a number on a line: a separator or the line feed.
constexpr token_ends field_ends = marked(" \t\v\f\r,\n");

bool is_separator(char c) {
  return separators.marked[static_cast<unsigned char>(c)];
}

bool is_gap_but_comma(char c) { return c != ',' && is_separator(c); }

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
    if (!in_->skip_while(is_gap_but_comma)) return false;
    comma_first_ = *in_->begin() == ',';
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

// Most fields are a few digits after one separator, all in the current
// block: they are read in one pass over it.  Anything else goes the general
// way, which starts again from the same byte.
bool line_reader::read_short_field(int32_t* value) {
  const char* at = in_->begin();
  const char* end = in_->end();
  while (at != end && is_separator(*at)) ++at;
  const char* stop = read_short_number(at, end, field_ends, value);
  if (stop != nullptr) in_->use(static_cast<int32_t>(stop - in_->begin()));
  return stop != nullptr;
}

read_status line_reader::next_number(int32_t* value) {
  if (read_short_field(value)) return read_status::ok;
  if (at_line_end()) return read_status::missing;
  return read_token(in_, field_ends, value);
}

int32_t line_reader::next_word(char* text, int32_t room) {
  if (at_line_end()) return 0;
  int32_t length = 0;
  in_->skip_while([text, room, &length](char c) {
    if (field_ends.marked[static_cast<unsigned char>(c)]) return false;
    if (length < room) text[length] = c;
    if (length <= room) ++length;
    return true;
  });
  return length;
}

read_status line_reader::next_time(token_name* name, int32_t* value) {
  name->given = false;
  if (read_short_field(value)) return read_status::ok;
  if (at_line_end()) return read_status::missing;
  return read_named_token(in_, field_ends, name, value);
}

// Reads the line at hand into values: its count, -1 for a line that is not
// plain, or -2 where the bytes at hand end before the line does.
int32_t line_reader::scan_plain_numbers(int32_t* values, int32_t room) {
  const char* at = in_->begin();
  const char* end = in_->end();
  int32_t count = 0;
  for (;;) {
    while (at != end && is_separator(*at)) ++at;
    if (at == end) return -2;
    if (*at == '\n') break;
    if (count == room) return -1;
    const char* past = read_short_number(at, end, field_ends, &values[count]);
    if (past == nullptr) {
      const auto left = static_cast<size_t>(end - at);
      return std::memchr(at, '\n', left) == nullptr ? -2 : -1;
    }
    at = past;
    ++count;
  }
  in_->use(static_cast<int32_t>(at + 1 - in_->begin()));
  return count;
}

// A line that goes on past the bytes at hand is read again from its start
// once more has been read after them; a line longer than a block, or a
// last line without its line feed, goes the general way.
int32_t line_reader::read_plain_numbers(int32_t* values, int32_t room) {
  for (;;) {
    const int32_t count = scan_plain_numbers(values, room);
    if (count != -2) return count;
    if (!in_->read_more()) return -1;
  }
}

void line_reader::finish_line() {
  if (in_->skip_while([](char c) { return c != '\n'; })) in_->use(1);
}
