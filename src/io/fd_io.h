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

// Reads a file that it opens by name, and closes it at the end.
class fd_file final : public byte_source {
 public:
  // Opens path for reading; where that fails, opened() is false and
  // open_error() gives the system's reason.
  // REQUIRES: path is a string.
  explicit fd_file(const char* path);
  ~fd_file();
  fd_file(const fd_file&) = delete;
  fd_file& operator=(const fd_file&) = delete;
  bool opened() const { return fd_ >= 0; }
  int open_error() const { return open_error_; }
  // REQUIRES: opened().
  int32_t read_some(char* data, int32_t size, int* error) override;

 private:
  int fd_;
  int open_error_ = 0;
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
