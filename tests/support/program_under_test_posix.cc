// run_program with fork and exec, and pipes watched with poll.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/personality.h>
#include <sys/prctl.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_under_test.h"

namespace {

#ifdef __linux__
// AddressSanitizer files the stack of each allocation that the runtimes
// make as the program starts in a hash table of its own, whose pages are
// counted as the program's.  Its quick unwinder follows frame pointers up
// through the loader's and the C library's frames, which keep none, so the
// words that it reads there, left on the stack by each run's start, now and
// then make a stack of another hash, on another page.  Unwound by the
// tables instead, each stack is the same on every run; other programs
// ignore the variable.
void unwind_allocations_by_tables() {
  const char* options = std::getenv("ASAN_OPTIONS");
  std::string with = options == nullptr ? "" : std::string(options) + ":";
  with += "fast_unwind_on_malloc=0";
  setenv("ASAN_OPTIONS", with.c_str(), 1);
}
#endif

// The child keeps no other end of the pipes: a write end of its own input
// left open would keep it from ever seeing the end of that input.
[[noreturn]] void exec_program(const run_setup& setup, int in_fd, int out_fd,
                               int err_fd) {
  if (setup.in == input_kind::dev_null) in_fd = open("/dev/null", O_RDONLY);
  if (setup.in == input_kind::root_directory) in_fd = open("/", O_RDONLY);
  if (setup.out == output_kind::full_device) {
    out_fd = open("/dev/full", O_WRONLY);
  }
  dup2(in_fd, 0);
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  if (setup.nonblocking) {
    for (const int fd : {0, 1})
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  for (int fd = 3; fd < 64; ++fd) close(fd);
  if (setup.out == output_kind::closed) close(1);
  signal(SIGPIPE, SIG_DFL);  // the parent ignores it, and exec keeps that
#ifdef __linux__
  // A counted run's pages are the same on every run: with its addresses
  // random, its stack and tables straddle a page more or less each time; and
  // where huge pages are always on, a thread of the kernel may merge its
  // pages at any moment.
  if (setup.hold_until_lines > 0 || setup.hold_when_read) {
    personality(ADDR_NO_RANDOMIZE);
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    unwind_allocations_by_tables();
  }
#endif
  std::vector<std::string> command = program_command();
  command.insert(command.end(), setup.args.begin(), setup.args.end());
  exec_command(command);
}

// Reads what is there without blocking, up to the end of the pipe.
void drain(int fd, std::string* into) {
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    into->append(buffer, static_cast<size_t>(n));
  }
}

void record_status(int status, run_result* result) {
  result->exited = WIFEXITED(status);
  result->exit_code = result->exited ? WEXITSTATUS(status) : -1;
  result->signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// The input still to be written to the child, through a descriptor that
// does not block, so that input and output larger than a pipe holds can
// pass at once.  Its descriptor is -1 once it is closed.
struct feed {
  int fd;
  const std::string& input;
  bool close_at_end;  // else the pipe is left open
  size_t done = 0;
};

// Writes what the pipe takes now.  A program that needs none of its input
// may have ended before it is written, and then nobody is left to read it.
void feed_input(feed* f) {
  while (f->fd >= 0 && f->done < f->input.size()) {
    const ssize_t n =
        write(f->fd, f->input.data() + f->done, f->input.size() - f->done);
    if (n < 0 && errno == EAGAIN) return;
    if (n <= 0) {
      EXPECT_EQ(EPIPE, errno) << "wrote " << f->done << " of the input";
      break;
    }
    f->done += static_cast<size_t>(n);
  }
  if (f->fd >= 0 && f->close_at_end) {
    close(f->fd);
    f->fd = -1;
  }
}

// The anonymous memory of the running process pid, in kilobytes, as its
// page tables hold it now; -1 where the system does not tell.  The figures
// that the system keeps as it goes (ru_maxrss, VmHWM) are summed from
// per-processor counters and can be off by pages when the machine is busy.
long anonymous_memory(pid_t pid) {
#ifdef __linux__
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(rollup, line)) {
    std::istringstream fields(line);
    std::string name;
    long kilobytes = -1;
    if (fields >> name >> kilobytes && name == "Anonymous:") return kilobytes;
  }
#else
  (void)pid;
#endif
  return -1;
}

// Whether the program has read every byte written to the pipe.
bool pipe_read_out(int fd) {
#ifdef FIONREAD
  int unread = 0;
  return ioctl(fd, FIONREAD, &unread) == 0 && unread == 0;
#else
  (void)fd;
  return false;
#endif
}

// The state letter of the process, from /proc/PID/stat: S while it sleeps
// in a call, Z once it has ended; 0 where the system does not tell.
char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= line.size()) return 0;
  return line[name_end + 2];
}

// Whether the process pid sleeps, which a program of one thread that has
// nothing left to write does only in a read that waits for more input.  A
// program that has just read the last bytes, or written its last line, may
// still be at work on them, and touch more pages before it waits.  Where
// the system does not tell, the memory is not known either, so true.
bool sleeping(pid_t pid) {
  const char state = process_state(pid);
  return state == 0 || state == 'S';
}

// Under hold_until_lines: once that many lines have come, counts the
// program's memory while it waits for more input, then ends its input; or
// under hold_when_read, once the program has read all of its input.
void hold_then_close(pid_t child, const run_setup& setup, feed* in,
                     run_result* result) {
  const size_t lines = setup.hold_until_lines;
  if (in->fd < 0 || in->done < in->input.size()) return;
  if (setup.hold_when_read) {
    if (!pipe_read_out(in->fd)) return;
  } else if (lines == 0 ||
             static_cast<size_t>(std::count(result->out.begin(),
                                            result->out.end(), '\n')) < lines) {
    return;
  }
  if (!sleeping(child)) return;
  result->held_memory = anonymous_memory(child);
  close(in->fd);
  in->fd = -1;
}

// Waits for the child to end, feeding it and collecting its output, until
// the deadline.  The exit is watched rather than the end of the pipes, since
// an emulator may leave a helper process holding them open.
void collect(pid_t child, const run_setup& setup, feed* in, int out_fd,
             int err_fd, run_result* result) {
  const auto deadline = run_deadline();
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    feed_input(in);
    const bool feeding = in->fd >= 0 && in->done < in->input.size();
    pollfd p[3] = {{out_fd, POLLIN, 0},
                   {err_fd, POLLIN, 0},
                   {feeding ? in->fd : -1, POLLOUT, 0}};
    poll(p, 3, 20);
    drain(out_fd, &result->out);
    drain(err_fd, &result->err);
    hold_then_close(child, setup, in, result);
    if (waitpid(child, &status, WNOHANG) == child) {
      result->ended = true;
      record_status(status, result);
      drain(out_fd, &result->out);
      drain(err_fd, &result->err);
      return;
    }
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  record_status(status, result);
}

// Puts the pipe's write end in non-blocking mode, as the program then gets
// it, and writes to it until it is full, so that the program's first write
// finds it full, where nothing is read of it before that write; returns how
// many bytes it wrote, which the output read back loses first.
size_t fill_pipe(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  static const char filler[4096] = {};
  size_t filled = 0;
  for (size_t size : {sizeof filler, size_t{1}}) {
    for (;;) {
      const ssize_t n = write(fd, filler, size);
      if (n <= 0) break;
      filled += static_cast<size_t>(n);
    }
  }
  return filled;
}

}  // namespace

call_count count_calls(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  call_count count;
  std::string line;
  while (std::getline(io, line)) {
    std::istringstream fields(line);
    std::string name;
    long calls = -1;
    if (!(fields >> name >> calls)) continue;
    if (name == "syscr:") count.reads = calls;
    if (name == "syscw:") count.writes = calls;
  }
  return count;
}

// A program of the machine sleeps in poll, which no start-up does, while
// a sanitizer's start-up makes calls of its own; a module under Node's WASI
// calls again after sched_yield without ever sleeping.
void wait_for_call(pid_t pid, bool reads, const call_count& since) {
  const auto deadline = run_deadline();
  while (std::chrono::steady_clock::now() < deadline) {
    const char state = process_state(pid);
    if (state == 0 || state == 'S' || state == 'Z') return;
    if (program_is_wasi()) {
      const call_count now = count_calls(pid);
      const long calls = reads ? now.reads : now.writes;
      if (calls < 0 || calls > (reads ? since.reads : since.writes)) return;
    }
    sched_yield();
  }
}

bool have_full_device() { return access("/dev/full", W_OK) == 0; }

run_result run_program(const run_setup& setup) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const size_t filled = setup.nonblocking ? fill_pipe(out[1]) : 0;
  const pid_t child = fork();
  if (child == 0) exec_program(setup, in[0], out[1], err[1]);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  int out_read = out[0];
  if (setup.out == output_kind::broken_pipe) {
    close(out_read);
    out_read = -1;  // poll passes over it
  }
  signal(SIGPIPE, SIG_IGN);
  fcntl(in[1], F_SETFL, fcntl(in[1], F_GETFL) | O_NONBLOCK);
  static const std::string none;
  feed input{in[1], setup.in == input_kind::dev_null ? none : setup.input,
             setup.in != input_kind::pipe_left_open &&
                 setup.hold_until_lines == 0 && !setup.hold_when_read};
  run_result result;
  if (setup.nonblocking) wait_for_call(child, false, call_count{0, 0});
  collect(child, setup, &input, out_read, err[0], &result);
  if (input.fd >= 0) close(input.fd);
  if (out_read >= 0) close(out_read);
  close(err[0]);
  result.out.erase(0, std::min(filled, result.out.size()));
  return result;
}
