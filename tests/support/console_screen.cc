/*
 * Replays console output byte by byte onto a grid of text rows with a cursor. Printable bytes
 * overwrite the cell under the cursor, while an escape sequence gathers in escape_ until its final
 * byte arrives, so a sequence may be split between two calls of feed. Rows and columns are counted
 * from zero inside, from one in the sequences. Rows come into being when the cursor's row is first
 * needed.
 */
#include "support/console_screen.h"

#include <cstdlib>

namespace {

// The n-th numeric parameter of a control sequence, or fallback.
size_t parameter(const std::string& parameters, size_t n, size_t fallback) {
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    start = parameters.find(';', start);
    if (start == std::string::npos) return fallback;
    ++start;
  }
  const long value = std::strtol(parameters.c_str() + start, nullptr, 10);
  // A missing, empty or zero parameter gives the fallback, so with a fallback of 1 the
  // subtractions of one cannot wrap.
  return value > 0 ? static_cast<size_t>(value) : fallback;
}

}  // namespace

std::string& console_screen::row() {
  if (rows_.size() <= row_) rows_.resize(row_ + 1);
  return rows_[row_];
}

void console_screen::put(char c) {
  std::string& text = row();
  // The cursor may stand past the end of the row; the gap is filled with blanks.
  if (text.size() <= column_) text.resize(column_ + 1, ' ');
  text[column_++] = c;
}

void console_screen::control(char final_byte, const std::string& parameters) {
  if (!parameters.empty() && parameters[0] == '?') return;  // modes
  const size_t n = parameter(parameters, 0, 1);
  std::string& text = row();
  switch (final_byte) {
    case 'A':
      row_ = row_ >= n ? row_ - n : 0;
      break;
    case 'B':
      row_ += n;
      break;
    case 'C':
      column_ += n;
      break;
    case 'D':
      column_ = column_ >= n ? column_ - n : 0;
      break;
    case 'G':
      column_ = n - 1;
      break;
    case 'H':
    case 'f':
      // For example, "2;5" puts the cursor on row 1, column 4, counted from zero.
      row_ = n - 1;
      column_ = parameter(parameters, 1, 1) - 1;
      break;
    case 'K':
      if (parameter(parameters, 0, 0) == 0 && column_ < text.size()) {
        text.resize(column_);
      } else if (parameter(parameters, 0, 0) != 0) {
        text.assign(text.size(), ' ');
      }
      break;
    case 'J':
      if (parameter(parameters, 0, 0) >= 2) rows_.clear();
      if (parameter(parameters, 0, 0) == 0) {
        rows_.resize(row_ + 1);
        if (column_ < rows_[row_].size()) rows_[row_].resize(column_);
      }
      break;
    default:
      break;  // colours and everything else leave the text as it is
  }
}

void console_screen::feed(const std::string& bytes) {
  for (char c : bytes) {
    if (!escape_.empty()) {
      escape_ += c;
      // The '[' itself lies in the range of final bytes, so a final byte is looked for only from
      // the third byte on.
      const bool csi = escape_.size() >= 2 && escape_[1] == '[';
      if (!csi && escape_.size() == 2) {
        escape_.clear();  // a two-byte sequence
      } else if (csi && escape_.size() > 2 && c >= 0x40 && c <= 0x7e) {
        control(c, escape_.substr(2, escape_.size() - 3));
        escape_.clear();
      }
    } else if (c == '\x1b') {
      escape_ = c;
    } else if (c == '\r') {
      column_ = 0;
    } else if (c == '\n') {
      ++row_;
    } else if (c == '\b') {
      if (column_ > 0) --column_;
    } else if (static_cast<unsigned char>(c) >= ' ') {
      put(c);
    }
  }
}

std::vector<std::string> console_screen::lines() const {
  std::vector<std::string> shown;
  for (const std::string& text : rows_) {
    // On a row of blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty
    // string.
    shown.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  while (!shown.empty() && shown.back().empty()) shown.pop_back();
  return shown;
}
