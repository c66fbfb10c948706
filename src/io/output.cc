#include "io/output.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A sink may take part of what it is given, or be interrupted before it
// takes anything; both are tried again for the rest.  Any other failure, and
// a sink that takes nothing without saying why, ends the output for good.
void output::flush() {
  int32_t done = 0;
  while (!failed_ && done < used_) {
    int error = 0;
    const int32_t taken = sink_->write_some(text_ + done, used_ - done, &error);
    if (taken > 0) {
      done += taken;
    } else if (taken < 0 && error == EINTR) {
      continue;
    } else {
      failed_ = true;
      error_ = taken < 0 ? error : 0;
    }
  }
  used_ = 0;
}

// Text longer than the room left goes over in pieces of the buffer's size.
// A failed output takes nothing more, so the loop ends there too.
void output::write_in_pieces(const char* text, int32_t length) {
  while (!failed_ && length > 0) {
    if (room() == 0) flush();
    const int32_t piece = length < room() ? length : room();
    std::memcpy(text_ + used_, text, static_cast<size_t>(piece));
    used_ += piece;
    text += piece;
    length -= piece;
  }
}

// The length is counted in size_t, and a text longer than write() can count
// goes over in pieces that it can.
void output::write_text(const char* text) {
  constexpr size_t most = INT32_MAX;
  for (size_t left = std::strlen(text); left > 0 && !failed_;) {
    const size_t piece = left < most ? left : most;
    write(text, static_cast<int32_t>(piece));
    text += piece;
    left -= piece;
  }
}

void output::write_number(int64_t value) {
  if (room() < max_number_length) flush();
  put_number(value);
}

void output::end_line() {
  write("\n", 1);
  if (mode_ == flush_mode::at_line_ends) flush();
}
