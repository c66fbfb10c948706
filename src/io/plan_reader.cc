/*
 * Splits a plan into lines and words straight from the input, byte by byte. Input is used up only
 * in next_byte, and line_open_ makes it answer -1 from a line's end until next_line opens the
 * following one, so no helper can run on into it. next_line tells a line's kind by its first bytes
 * and leaves the words of a trip line for next_word; whatever the caller leaves unread is dropped
 * by the next call.
 */
#include "io/plan_reader.h"

#include <cstdint>

namespace {

constexpr char byte_order_mark[] = "\xef\xbb\xbf";

bool is_space_or_tab(int byte) { return byte == ' ' || byte == '\t'; }

}  // namespace

// A carriage return ends the line only right before a line feed or the
// input's end; anywhere else it is a byte of the line like any other.
int plan_reader::next_byte() {
  if (!line_open_) return -1;
  if (!in_->fill()) {
    line_open_ = false;
    return -1;
  }
  const auto byte = static_cast<unsigned char>(*in_->begin());
  in_->use(1);
  if (byte == '\n') {
    line_open_ = false;
    return -1;
  }
  if (byte == '\r') {
    if (!in_->fill()) {
      line_open_ = false;
      return -1;
    }
    // The byte after a carriage return is only looked at, and used only if it is a line feed; any
    // other stays for the next call.
    if (*in_->begin() == '\n') {
      in_->use(1);
      line_open_ = false;
      return -1;
    }
  }
  return byte;
}

void plan_reader::finish_line() {
  while (next_byte() >= 0) {
  }
}

bool plan_reader::matches(const char* rest) {
  for (; *rest != '\0'; ++rest) {
    if (next_byte() != static_cast<unsigned char>(*rest)) return false;
  }
  return true;
}

// The number may have leading zeros, but no sign, and no more digits than
// a total of 64 bits can hold.
bool plan_reader::read_total() {
  int byte = next_byte();
  if (!is_space_or_tab(byte)) return false;
  while (is_space_or_tab(byte)) byte = next_byte();
  int64_t value = 0;
  int32_t digits = 0;
  for (; byte >= '0' && byte <= '9'; byte = next_byte(), ++digits) {
    // Tested before multiplying, so value cannot overflow: after 922337203685477580 a 7 still fits
    // and gives INT64_MAX, while an 8 is refused.
    if (value > (INT64_MAX - (byte - '0')) / 10) return false;
    value = value * 10 + (byte - '0');
  }
  while (is_space_or_tab(byte)) byte = next_byte();
  stated_total_ = value;
  return digits > 0 && byte < 0;
}

plan_line plan_reader::classify(int first) {
  const char* words = first == 'G'   ? go_words
                      : first == 'R' ? return_words
                      : first == 'M' ? total_words
                                     : nullptr;
  if (words == nullptr || !matches(words + 1)) return plan_line::other;
  if (words == total_words) {
    return read_total() ? plan_line::total : plan_line::other;
  }
  const int after = next_byte();
  if (after >= 0 && !is_space_or_tab(after)) return plan_line::other;
  return words == go_words ? plan_line::go : plan_line::back;
}

bool plan_reader::next_line(plan_line* kind) {
  for (;;) {
    finish_line();
    if (!in_->fill()) return false;
    ++line_number_;
    line_open_ = true;
    int byte = next_byte();
    if (line_number_ == 1 && byte == 0xef) {
      if (!matches(byte_order_mark + 1)) {
        *kind = plan_line::other;
        return true;
      }
      byte = next_byte();
    }
    bool blank_first = false;
    while (is_space_or_tab(byte)) {
      blank_first = true;
      byte = next_byte();
    }
    // A blank line is skipped, but it has been counted, so line_number_ still matches the input.
    if (byte < 0) continue;
    *kind = blank_first ? plan_line::other : classify(byte);
    return true;
  }
}

int32_t plan_reader::next_word(char* text, int32_t room) {
  int byte = next_byte();
  while (is_space_or_tab(byte)) byte = next_byte();
  int32_t length = 0;
  for (; byte >= 0 && !is_space_or_tab(byte); byte = next_byte()) {
    if (length < room) text[length] = static_cast<char>(byte);
    // Counting stops at room + 1: with room 4, a word of six bytes keeps four and returns 5.
    if (length <= room) ++length;
  }
  return length;
}
