#include "io/line_reader.h"

namespace {

// The whitespace of the C locale but the line feed, and the comma of CSV.
bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' ||
         c == ',';
}

bool ends_token(char c) { return c == '\n' || is_separator(c); }

}  // namespace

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

read_status line_reader::next_time(token_name* name, int32_t* value) {
  name->given = false;
  if (at_line_end()) return read_status::missing;
  return read_named_token(in_, ends_token, name, value);
}

void line_reader::finish_line() {
  if (in_->skip_while([](char c) { return c != '\n'; })) in_->use(1);
}
