// A byte source and sink in memory, so that whole runs of the program can
// be made in-process and what crossed each end looked at afterwards.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_MEMORY_IO_H_
#define RIVER_CROSSING_TESTS_SUPPORT_MEMORY_IO_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/dialogue.h"
#include "format/format.h"
#include "io/byte_io.h"
#include "io/input.h"
#include "io/key_press.h"
#include "io/output.h"
#include "plan/plan_mode.h"

// Hands out the text at most `block` bytes a read; a seekable one takes
// read-ahead back as a file does.
class memory_source final : public byte_source {
 public:
  explicit memory_source(std::string text, size_t block = 4096,
                         bool seekable = false)
      : text_(std::move(text)), block_(block), seekable_(seekable) {}

  int32_t read_some(char* data, int32_t size, int*) override {
    const size_t n =
        std::min({block_, static_cast<size_t>(size), text_.size() - at_});
    text_.copy(data, n, at_);
    at_ += n;
    ++reads;
    return static_cast<int32_t>(n);
  }
  bool seek_back(int32_t count) override {
    if (!seekable_) return false;
    at_ -= static_cast<size_t>(count);
    return true;
  }
  // What the next reader of the same file would get.
  std::string rest() const { return text_.substr(at_); }

  int reads = 0;

 private:
  std::string text_;
  size_t block_;
  bool seekable_;
  size_t at_ = 0;
};

// Takes everything, and notes each hand-over apart.
class memory_sink final : public byte_sink {
 public:
  int32_t write_some(const char* data, int32_t size, int*) override {
    taken.append(data, static_cast<size_t>(size));
    hand_overs.emplace_back(data, static_cast<size_t>(size));
    return size;
  }

  std::string taken;
  std::vector<std::string> hand_overs;
};

// A key wait that returns at once, as where nobody can press a key.
inline void no_key(void* /*context*/) {}

// Runs a whole dialogue on this input and returns its status; what it wrote
// goes to *written.
inline int run_dialogue_on(const std::string& text, std::string* written,
                           plan_mode mode = plan_mode::greedy,
                           trip_format format = trip_format::text,
                           key_wait key = {no_key, nullptr}) {
  memory_source source(text);
  memory_sink sink;
  input in(&source);
  output out(&sink, flush_mode::at_line_ends);
  const int status =
      run_dialogue(&in, &out, key, plan_request{mode, false, format});
  out.flush();
  *written = sink.taken;
  return status;
}

#endif  // RIVER_CROSSING_TESTS_SUPPORT_MEMORY_IO_H_
