#include "io/input.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

bool input::read_after_length() {
  for (;;) {
    int error = 0;
    const int32_t count =
        source_->read_some(block_ + length_, block_size - length_, &error);
    if (count > 0) {
      length_ += count;
      block_[length_] = '\0';
      return true;
    }
    if (count < 0 && error == EINTR) continue;
    ended_ = true;
    if (count < 0) error_ = error;
    return false;
  }
}

bool input::read_block() {
  // A console may still give more after the end of the input was typed;
  // that end must stay the end, as it does for a stream.
  if (next_ == length_ && !ended_) {
    next_ = 0;
    length_ = 0;
    block_[0] = '\0';
    read_after_length();
  }
  return next_ < length_;
}

bool input::read_more() {
  if (ended_) return false;
  length_ -= next_;
  std::memmove(block_, block_ + next_, static_cast<size_t>(length_));
  next_ = 0;
  block_[length_] = '\0';
  return length_ < block_size && read_after_length();
}

void input::give_back() {
  if (next_ < length_ && source_->seek_back(length_ - next_)) {
    next_ = length_;
  }
}
