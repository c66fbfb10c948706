#include "output_buffer.h"

#include <cerrno>

output_buffer::output_buffer(std::streambuf* destination)
    : destination_(destination) {
  setp(text_, text_ + sizeof text_);
}

// errno is cleared first so that a destination which fails without setting
// it is not blamed on an older error.
bool output_buffer::hand_over() {
  const std::streamsize length = pptr() - pbase();
  errno = 0;
  if (destination_->sputn(pbase(), length) != length) return false;
  setp(text_, text_ + sizeof text_);
  return true;
}

void output_buffer::fail() {
  if (!failed_) error_ = errno;
  failed_ = true;
  setp(nullptr, nullptr);
}

output_buffer::int_type output_buffer::overflow(int_type c) {
  if (failed_) return traits_type::eof();
  if (!hand_over()) {
    fail();
    return traits_type::eof();
  }
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  return sputc(traits_type::to_char_type(c));
}

int output_buffer::sync() {
  if (failed_) return -1;
  if (hand_over()) {
    errno = 0;
    if (destination_->pubsync() == 0) return 0;
  }
  fail();
  return -1;
}
