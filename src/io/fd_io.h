// The byte source and sink on the system's file descriptors: read, write and
// lseek on POSIX, their underscored forms on Windows, where the descriptors
// stay in text mode so that line ends take the console's form.

#ifndef RIVER_CROSSING_IO_FD_IO_H_
#define RIVER_CROSSING_IO_FD_IO_H_

#include <cstdint>

#include "io/byte_io.h"

// Reads an open descriptor.
class fd_source final : public byte_source {
 public:
  explicit fd_source(int fd) : fd_(fd) {}
  int32_t read_some(char* data, int32_t size, int* error) override;
  // Seeks back only on POSIX: Windows' text-mode reads drop carriage
  // returns, so their counts are not offsets in the file.
  bool seek_back(int32_t count) override;

 private:
  int fd_;
};

// Writes an open descriptor.
class fd_sink final : public byte_sink {
 public:
  explicit fd_sink(int fd) : fd_(fd) {}
  int32_t write_some(const char* data, int32_t size, int* error) override;

 private:
  int fd_;
};

#endif  // RIVER_CROSSING_IO_FD_IO_H_
