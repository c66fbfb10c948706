#include "io/input.h"

#include <cerrno>

bool input::read_block() {
  // A console may still give more after the end of the input was typed;
  // that end must stay the end, as it does for a stream.
  while (next_ == length_ && !ended_) {
    int error = 0;
    const int32_t count = source_->read_some(block_, block_size, &error);
    if (count < 0 && error == EINTR) continue;
    if (count <= 0) {
      ended_ = true;
      if (count < 0) error_ = error;
      break;
    }
    next_ = 0;
    length_ = count;
    block_[length_] = '\0';
  }
  return next_ < length_;
}

void input::give_back() {
  if (next_ < length_ && source_->seek_back(length_ - next_)) {
    next_ = length_;
  }
}
