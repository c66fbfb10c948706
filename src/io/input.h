// The program's input, read from a source in blocks.  A reader looks at the
// bytes of the current block in place and says how many it used; whatever
// was read ahead past them can be handed back to a source that can seek.

#ifndef RIVER_CROSSING_IO_INPUT_H_
#define RIVER_CROSSING_IO_INPUT_H_

#include <cstdint>

#include "io/byte_io.h"

class input {
 public:
  // How many bytes are read at a time: enough for a line of the largest
  // group in one block, and few reads for a large batch.
  static constexpr int32_t block_size = 65536;

  // REQUIRES: source outlives this input.
  explicit input(byte_source* source) : source_(source) { block_[0] = '\0'; }
  // A copy would read on from the same source with a block of its own.
  input(const input&) = delete;
  // Deleted for the same reason as the copy.
  input& operator=(const input&) = delete;

  // Makes sure that unused bytes are at hand, reading the next block when
  // the current one is used up.  Returns false at the end of the input, and
  // from then on; a read that fails ends the input too, and error() says why.
  bool fill() { return next_ < length_ || read_block(); }
  // The system's reason for the read that ended the input, or 0 if it ended
  // as input ends.
  int error() const { return error_; }
  // The unused bytes of the current block, from begin() to end().  The byte
  // at end() can be read too, and is no digit, so that a scan of digits
  // stops there without asking where the block ends.
  const char* begin() const { return block_ + next_; }
  const char* end() const { return block_ + length_; }
  // Moves the unused bytes to the front of the block and reads once more
  // after them, so that a reader can look at bytes that came in several
  // reads at once.  Returns false, keeping the bytes at hand, at the end of
  // the input or when the block has no room left.
  bool read_more();
  // Marks count bytes from begin() as used.
  // REQUIRES: count <= end() - begin().
  void use(int32_t count) { next_ += count; }
  // Uses bytes for as long as skipped(byte) holds, across blocks.  Returns
  // true at the first byte kept, which stays unused, and false at the end.
  template <typename predicate>
  bool skip_while(predicate skipped) {
    while (fill()) {
      const char* at = begin();
      while (at != end() && skipped(*at)) ++at;
      use(static_cast<int32_t>(at - begin()));
      if (at != end()) return true;
    }
    return false;
  }
  // Hands the unused bytes back to the source, so that the next reader of
  // the same file starts right after the last byte used.  Where the source
  // cannot take them back they stay here.
  void give_back();

 private:
  // Reads the next block into block_; returns whether it holds any byte.
  bool read_block();
  // Reads once into the block after its length_ bytes, and marks its end;
  // returns false at the end of the input.
  bool read_after_length();

  byte_source* source_;
  int32_t next_ = 0;
  int32_t length_ = 0;
  bool ended_ = false;
  int error_ = 0;
  // A block and the byte after it.
  char block_[block_size + 1];
};

#endif  // RIVER_CROSSING_IO_INPUT_H_
