#include "io/line_reader.h"

#include <cstring>

namespace {

// The whitespace of the C locale but the line feed, and the comma of CSV.
bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' ||
         c == ',';
}

bool ends_token(char c) { return c == '\n' || is_separator(c); }

// Returns false at the end of the input.
bool skip_separators(input* in) {
  while (in->fill()) {
    const char* at = in->begin();
    while (at != in->end() && is_separator(*at)) ++at;
    in->use(static_cast<int32_t>(at - in->begin()));
    if (at != in->end()) return true;
  }
  return false;
}

}  // namespace

// A last line without its line feed is a line all the same.
bool line_reader::next_line() {
  while (in_->fill()) {
    ++line_number_;
    if (!skip_separators(in_)) return false;
    const char first = *in_->begin();
    if (first != '\n' && first != '#') return true;
    finish_line();
  }
  return false;
}

read_status line_reader::next_number(int32_t* value) {
  if (!skip_separators(in_) || *in_->begin() == '\n') {
    return read_status::missing;
  }
  return read_token(in_, ends_token, value);
}

void line_reader::finish_line() {
  while (in_->fill()) {
    const auto size = static_cast<size_t>(in_->end() - in_->begin());
    const void* feed = std::memchr(in_->begin(), '\n', size);
    if (feed == nullptr) {
      in_->use(static_cast<int32_t>(size));
      continue;
    }
    in_->use(static_cast<int32_t>(static_cast<const char*>(feed) -
                                  in_->begin() + 1));
    return;
  }
}
