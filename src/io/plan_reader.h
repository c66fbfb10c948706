// Reads a plan as the text format writes one, a line at a time: "Go: " and
// "Return: " lines with the words of those aboard, and the line of its
// total.  A plan may come from anybody, so no line is ever held whole: a
// word is read as it passes and only its first bytes are kept, so a line
// of any length, NUL bytes and all, costs no more memory than a short one.

#ifndef RIVER_CROSSING_IO_PLAN_READER_H_
#define RIVER_CROSSING_IO_PLAN_READER_H_

#include <cstdint>

#include "io/input.h"

// The words that begin a line of a plan.
constexpr char go_words[] = "Go:";
constexpr char return_words[] = "Return:";
constexpr char total_words[] = "Minimum time required:";

// What a line of a plan holds.
enum class plan_line { go, back, total, other };

class plan_reader {
 public:
  // REQUIRES: in outlives this reader, and nothing has been read from it.
  explicit plan_reader(input* in) : in_(in) {}
  plan_reader(const plan_reader&) = delete;
  plan_reader& operator=(const plan_reader&) = delete;

  // Reads up to the next line that holds more than blanks (spaces and
  // tabs), and says what it holds: "Go:" or "Return:" followed by a blank or
  // the line's end, the total's words, blanks and a whole number, or
  // anything else.  A UTF-8 byte order mark may stand before the first
  // line, and a line may end in a carriage return and a line feed, or in
  // neither at the end of the input.  Returns false at the end of the input.
  bool next_line(plan_line* kind);

  // The number of the line that next_line stopped at, counted from 1.
  int64_t line_number() const { return line_number_; }

  // The number that a plan_line::total line gives.
  int64_t stated_total() const { return stated_total_; }

  // Reads a trip line's next word, up to a blank or the line's end, keeping
  // its first room bytes in text; returns its length, counted up to room +
  // 1 so that a word of any length says that it did not fit, or 0 at the
  // line's end.
  int32_t next_word(char* text, int32_t room);

 private:
  // The next byte of the line (0 to 255), or -1 where the line, or the
  // input, ends.
  int next_byte();
  // Reads past the rest of the line.
  void finish_line();
  // Reads the rest of a line after its first byte, which is not a blank.
  plan_line classify(int first);
  // Whether the line goes on with the rest of words after their first byte.
  bool matches(const char* rest);
  // Reads the blanks, digits and blanks after the total's words.
  bool read_total();

  input* in_;
  int64_t line_number_ = 0;
  bool line_open_ = false;  // the current line's end is not yet read
  int64_t stated_total_ = 0;
};

#endif  // RIVER_CROSSING_IO_PLAN_READER_H_
