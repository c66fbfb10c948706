#include "io/fd_io.h"

#include <cerrno>

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

int32_t fd_source::read_some(char* data, int32_t size, int* error) {
#ifdef _WIN32
  const int count = _read(fd_, data, static_cast<unsigned>(size));
#else
  const ssize_t count = read(fd_, data, static_cast<size_t>(size));
#endif
  if (count < 0) *error = errno;
  return static_cast<int32_t>(count);
}

bool fd_source::seek_back(int32_t count) {
#ifdef _WIN32
  static_cast<void>(count);
  return false;
#else
  return lseek(fd_, -static_cast<off_t>(count), SEEK_CUR) >= 0;
#endif
}

// Opened as standard input is read: in text mode on Windows.  A
// WebAssembly module is given no files, and opening one would import more
// of WASI than its hosts offer, so there no name is found.
fd_file::fd_file(const char* path) {
#if defined(_WIN32)
  fd_ = _open(path, _O_RDONLY);
  if (fd_ < 0) open_error_ = errno;
#elif defined(__wasi__)
  (void)path;
  fd_ = -1;
  open_error_ = ENOENT;
#else
  fd_ = open(path, O_RDONLY);
  if (fd_ < 0) open_error_ = errno;
#endif
}

fd_file::~fd_file() {
  if (fd_ < 0) return;
#if defined(_WIN32)
  _close(fd_);
#elif !defined(__wasi__)
  close(fd_);
#endif
}

int32_t fd_file::read_some(char* data, int32_t size, int* error) {
  fd_source source(fd_);
  return source.read_some(data, size, error);
}

int32_t fd_sink::write_some(const char* data, int32_t size, int* error) {
#ifdef _WIN32
  const int count = _write(fd_, data, static_cast<unsigned>(size));
#else
  const ssize_t count = write(fd_, data, static_cast<size_t>(size));
#endif
  if (count < 0) *error = errno;
  return static_cast<int32_t>(count);
}
