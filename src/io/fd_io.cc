#include "io/fd_io.h"

#include <cerrno>

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#ifdef __wasi__
#include <sched.h>
#endif
#endif

#ifndef _WIN32
namespace {

// Whether the system's reason says only that a descriptor in non-blocking
// mode is not ready yet: no data to read, or a full pipe to write.
bool says_try_again(int error) {
#if EAGAIN == EWOULDBLOCK
  return error == EAGAIN;
#else
  return error == EAGAIN || error == EWOULDBLOCK;
#endif
}

// Waits until fd is ready for events, so that the call that said "try
// again" can be made again; returns false, with the reason in *error, where
// the wait itself failed.  WASI's hosts need not give poll_oneoff, so there
// the program lets the host run a while and tries again.
bool wait_until_ready(int fd, short events, int* error) {
#ifdef __wasi__
  static_cast<void>(fd);
  static_cast<void>(events);
  static_cast<void>(error);
  sched_yield();
  return true;
#else
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) {
      *error = errno;
      return false;
    }
  }
  return true;
#endif
}

}  // namespace
#endif

// A descriptor in non-blocking mode answers "try again" where a blocking
// one would wait, and so the program waits on it the same.
int32_t fd_source::read_some(char* data, int32_t size, int* error) {
#ifdef _WIN32
  const int count = _read(fd_, data, static_cast<unsigned>(size));
  if (count < 0) *error = errno;
  return static_cast<int32_t>(count);
#else
  for (;;) {
    const ssize_t count = read(fd_, data, static_cast<size_t>(size));
    if (count >= 0) return static_cast<int32_t>(count);
    *error = errno;
    if (!says_try_again(*error) || !wait_until_ready(fd_, POLLIN, error)) {
      return -1;
    }
  }
#endif
}

bool fd_source::seek_back(int32_t count) {
#ifdef _WIN32
  static_cast<void>(count);
  return false;
#else
  // A count of 10 seeks by -10; on a pipe lseek returns -1, hence false.
  return lseek(fd_, -static_cast<off_t>(count), SEEK_CUR) >= 0;
#endif
}

// Opened as standard input is read: in text mode on Windows.
fd_file::fd_file(const char* path) {
#ifdef _WIN32
  fd_ = _open(path, _O_RDONLY);
#else
  fd_ = open(path, O_RDONLY);
#endif
  if (fd_ < 0) open_error_ = errno;
}

fd_file::~fd_file() {
  if (fd_ < 0) return;
#ifdef _WIN32
  _close(fd_);
#else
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
  if (count < 0) *error = errno;
  return static_cast<int32_t>(count);
#else
  for (;;) {
    const ssize_t count = write(fd_, data, static_cast<size_t>(size));
    if (count >= 0) return static_cast<int32_t>(count);
    *error = errno;
    if (!says_try_again(*error) || !wait_until_ready(fd_, POLLOUT, error)) {
      return -1;
    }
  }
#endif
}
