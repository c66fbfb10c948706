// The program's output on its way to a sink.  It collects what is written in
// a fixed buffer and hands it over whole, retrying what the sink did not
// take.  The first failed hand-over is remembered with the system's reason
// for it, and from then on nothing more is taken, so no gap goes unnoticed.

#ifndef RIVER_CROSSING_IO_OUTPUT_H_
#define RIVER_CROSSING_IO_OUTPUT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "io/byte_io.h"
#include "io/number_writer.h"

// When the collected text is handed over on its own.
enum class flush_mode {
  at_line_ends,  // a console shows every line as soon as it is written
  when_full,     // a script gets it in as few writes as possible
};

class output {
 public:
  // REQUIRES: sink outlives this output.
  output(byte_sink* sink, flush_mode mode) : sink_(sink), mode_(mode) {}
  // A copy would hand the same text over twice, or lose a failure.
  output(const output&) = delete;
  // Deleted for the same reason as the copy.
  output& operator=(const output&) = delete;

  // Writes length bytes of text.
  void write(const char* text, int32_t length) {
    if (length > room()) return write_in_pieces(text, length);
    std::memcpy(text_ + used_, text, static_cast<size_t>(length));
    used_ += length;
  }
  // Writes a string literal.  Its length is known where it is written, so
  // the copy becomes a few moves there.
  template <int32_t size>
  void write(const char (&text)[size]) {
    write(text, size - 1);
  }
  // Writes NUL-terminated text made at run time, of any length.
  void write_text(const char* text);
  // Writes value in plain decimal.  The digits are made in place, after a
  // hand-over when there is no room for the longest number.  Not inline: it
  // is called from everywhere, and a writer that many numbers go through
  // makes room once and puts them in place.
  void write_number(int64_t value);

  // How much is collected before a hand-over: few writes for a large batch.
  static constexpr int32_t buffer_size = 65536;
  // The most that one make_room can ask for.
  static constexpr int32_t most_room = 8192;
  static_assert(most_room <= buffer_size, "room that the buffer has");
  // Hands over what has been written unless length more bytes fit, so that
  // a writer that knows how much it writes at most checks once for all of
  // it, and then puts it in place with put and put_number.
  // REQUIRES: 0 <= length <= most_room.
  void make_room(int32_t length) {
    if (room() < length) flush();
  }
  // Puts a string literal in place, as write does, without a check.
  // REQUIRES: make_room has made room for it.
  template <int32_t size>
  void put(const char (&text)[size]) {
    std::memcpy(text_ + used_, text, size - 1);
    used_ += size - 1;
  }
  // Puts value in plain decimal in place, as write_number does, without a
  // check.  Most numbers that the program writes are places in a group and
  // small times, below 100, which are written here without a call.
  // REQUIRES: make_room has made room for max_number_length bytes.
  void put_number(int64_t value) {
    char* at = text_ + used_;
    // A negative value is far above 100 as an unsigned one.
    const auto small = static_cast<uint64_t>(value);
    if (small >= 100) {
      used_ += format_number(value, at);
    } else if (small >= 10) {
      at[0] = static_cast<char>('0' + small / 10);
      at[1] = static_cast<char>('0' + small % 10);
      used_ += 2;
    } else {
      at[0] = static_cast<char>('0' + small);
      ++used_;
    }
  }
  // Writes one line end, and hands everything over when the mode says so.
  void end_line();
  // Hands over everything written so far.
  void flush();

  // Whether any hand-over failed.
  bool failed() const { return failed_; }
  // The reason the first failed hand-over gave, or 0 if it gave none.
  int error() const { return error_; }

 private:
  int32_t room() const { return static_cast<int32_t>(sizeof text_) - used_; }
  void write_in_pieces(const char* text, int32_t length);

  byte_sink* sink_;
  flush_mode mode_;
  bool failed_ = false;
  int error_ = 0;
  int32_t used_ = 0;
  char text_[buffer_size];
};

#endif  // RIVER_CROSSING_IO_OUTPUT_H_
