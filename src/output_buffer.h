// The program's output on its way to standard output.  Whatever the streams
// above make of a failed write, this buffer remembers the first one and the
// reason the system gave for it, so that the program can report it.

#ifndef RIVER_CROSSING_OUTPUT_BUFFER_H_
#define RIVER_CROSSING_OUTPUT_BUFFER_H_

#include <cstdint>
#include <streambuf>

// Collects output in a fixed buffer and hands it to the destination at every
// flush, and whenever the buffer fills up.  After a failed hand-over it takes
// no more output, so nothing is written after a gap.
class output_buffer final : public std::streambuf {
 public:
  // REQUIRES: destination outlives this buffer.
  explicit output_buffer(std::streambuf* destination);

  // Whether any hand-over failed.
  bool failed() const { return failed_; }
  // The errno that the first failed hand-over left, or 0 if it left none.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool hand_over();
  void fail();

  std::streambuf* destination_;
  bool failed_ = false;
  int error_ = 0;
  char text_[1024];
};

#endif  // RIVER_CROSSING_OUTPUT_BUFFER_H_
