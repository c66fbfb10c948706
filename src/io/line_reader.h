// Reads its input one line at a time, for groups given one to a line.  No
// line is ever held whole: the numbers are read as they pass, so a line of
// any length costs no more memory than a short one.

#ifndef RIVER_CROSSING_IO_LINE_READER_H_
#define RIVER_CROSSING_IO_LINE_READER_H_

#include <cstdint>

#include "io/input.h"
#include "io/number_reader.h"

class line_reader {
 public:
  // REQUIRES: in outlives this reader.
  explicit line_reader(input* in) : in_(in) {}
  line_reader(const line_reader&) = delete;
  line_reader& operator=(const line_reader&) = delete;

  // Passes the UTF-8 byte order mark (EF BB BF) that a spreadsheet may put
  // at the very start of a file it saves as text.  A part of it is no mark,
  // and is left to be read.
  // REQUIRES: nothing has been read from the input yet.
  void skip_byte_order_mark();
  // Passes the lines that hold no number and those whose first byte after
  // the separators is '#', up to the next line that holds something else.
  // Returns false at the end of the input.
  bool next_line();
  // The number of the line that next_line stopped at, counted from 1.
  int64_t line_number() const { return line_number_; }
  // Whether the first byte of that line, after any blanks, is a comma: the
  // separators before its first field are then no mere spacing.
  bool comma_first() const { return comma_first_; }
  // Reads the line's next number; read_status::missing at its end.
  read_status next_number(int32_t* value);
  // Reads the line's next token as bytes, keeping its first room of them in
  // text, and returns its length, counted up to room + 1 so that a token of
  // any length says that it did not fit; 0 at the line's end.
  int32_t next_word(char* text, int32_t room);
  // Reads the line's next number as a time, which may be NAME=TIME
  // (read_named_token); read_status::missing, and no name, at its end.
  read_status next_time(token_name* name, int32_t* value);
  // Reads the rest of the line in one pass, through its line feed, where it
  // is all short numbers (read_short_number) between separators, no more
  // than room of them, and fits in a block.  Returns how many it put in
  // values, or -1, having used nothing, for any other line: the general
  // readers then take it from the same byte.
  int32_t read_plain_numbers(int32_t* values, int32_t room);
  // Reads past the rest of the line and its line feed.
  void finish_line();

 private:
  // One pass of read_plain_numbers over the bytes at hand; -2 where they
  // end before the line does, having used nothing.
  int32_t scan_plain_numbers(int32_t* values, int32_t room);
  // Skips the separators; returns whether the line, or the input, ended.
  bool at_line_end();
  // Reads the line's next field where it is a short number that ends in
  // the current block (read_short_number); returns whether it was, having
  // used nothing otherwise.
  bool read_short_field(int32_t* value);

  input* in_;
  int64_t line_number_ = 0;
  bool comma_first_ = false;
};

#endif  // RIVER_CROSSING_IO_LINE_READER_H_
