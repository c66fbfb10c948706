// Runs the built program with piped input, the way scripts use it, and checks
// its whole output byte for byte.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "dialogue_cases.h"
#include "program_under_test.h"

namespace {

// How standard input reaches the program.
enum class input_kind {
  pipe_closed_after_input,
  pipe_left_open,  // a program that waited on it would never end
  dev_null,
};

struct run_result {
  bool ended = false;  // false when it had to be killed at the deadline
  int status = -1;
  std::string out;
  std::string err;
};

// The child keeps no other end of the pipes: a write end of its own input
// left open would keep it from ever seeing the end of that input.
void exec_program(int in_fd, int out_fd, int err_fd) {
  dup2(in_fd, 0);
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  for (int fd = 3; fd < 64; ++fd) close(fd);
  const std::vector<std::string> command = program_command();
  std::vector<char*> argv;
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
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

// Waits for the child to end, collecting its output, until the deadline.
// The exit is watched rather than the end of the pipes, since an emulator
// may leave a helper process holding them open.
void collect(pid_t child, int out_fd, int err_fd, run_result* result) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::seconds(std::stoi(
                            environment_or("RIVER_CROSSING_TIMEOUT", "20")));
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    poll(p, 2, 20);
    drain(out_fd, &result->out);
    drain(err_fd, &result->err);
    if (waitpid(child, &result->status, WNOHANG) == child) {
      result->ended = true;
      drain(out_fd, &result->out);
      drain(err_fd, &result->err);
      return;
    }
  }
  kill(child, SIGKILL);
  waitpid(child, &result->status, 0);
}

run_result run_program(const std::string& input, input_kind kind) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    if (kind == input_kind::dev_null) in[0] = open("/dev/null", O_RDONLY);
    exec_program(in[0], out[1], err[1]);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);
  if (kind != input_kind::dev_null) {
    ssize_t written = write(in[1], input.data(), input.size());
    EXPECT_EQ(static_cast<ssize_t>(input.size()), written);
  }
  if (kind != input_kind::pipe_left_open) close(in[1]);
  run_result result;
  collect(child, out[0], err[0], &result);
  if (kind == input_kind::pipe_left_open) close(in[1]);
  close(out[0]);
  close(err[0]);
  return result;
}

void expect_output(const run_result& result, const std::string& output,
                   int status) {
  ASSERT_TRUE(result.ended) << "still running; output so far:\n" << result.out;
  ASSERT_TRUE(WIFEXITED(result.status));
  EXPECT_EQ(status, WEXITSTATUS(result.status));
  EXPECT_EQ(in_program_line_ends(output), result.out);
  // An emulator may write notes of its own there.
  if (!program_is_emulated()) {
    EXPECT_EQ("", result.err);
  }
}

TEST(PipedRunTest, WholeDialogues) {
  for (const dialogue_case& c : dialogue_cases) {
    SCOPED_TRACE(c.name);
    expect_output(run_program(c.input, input_kind::pipe_closed_after_input),
                  c.output, c.status);
  }
}

TEST(PipedRunTest, EndsWithoutWaitingForAKeyWhenInputIsNotATerminal) {
  const dialogue_case& c = dialogue_cases[0];
  expect_output(run_program(c.input, input_kind::pipe_left_open), c.output,
                c.status);
  expect_output(
      run_program("", input_kind::dev_null),
      ASK_PEOPLE "\nError: the input ended before the number of people.\n", 1);
}

}  // namespace
