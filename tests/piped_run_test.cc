// Runs the built program with piped input, the way scripts use it, and checks
// its whole output byte for byte, its command line, and what it does when
// standard output cannot take the output.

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
#include "exhaustive_search.h"
#include "program_under_test.h"
#include "trip_report.h"

namespace {

// How standard input reaches the program.
enum class input_kind {
  pipe_closed_after_input,
  pipe_left_open,  // a program that waited on it would never end
  dev_null,
};

// Where standard output goes.
enum class output_kind {
  pipe,
  full_device,  // every write fails: a full disk
  closed,
  broken_pipe,  // a pipe whose reader has gone
};

struct run_setup {
  std::string input;
  std::vector<std::string> args = {};
  input_kind in = input_kind::pipe_closed_after_input;
  output_kind out = output_kind::pipe;
};

struct run_result {
  bool ended = false;  // false when it had to be killed at the deadline
  int status = -1;
  std::string out;
  std::string err;
};

// The child keeps no other end of the pipes: a write end of its own input
// left open would keep it from ever seeing the end of that input.
void exec_program(const run_setup& setup, int in_fd, int out_fd, int err_fd) {
  if (setup.in == input_kind::dev_null) in_fd = open("/dev/null", O_RDONLY);
  if (setup.out == output_kind::full_device) {
    out_fd = open("/dev/full", O_WRONLY);
  }
  dup2(in_fd, 0);
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  for (int fd = 3; fd < 64; ++fd) close(fd);
  if (setup.out == output_kind::closed) close(1);
  signal(SIGPIPE, SIG_DFL);  // the parent ignores it, and exec keeps that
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

run_result run_program(const run_setup& setup) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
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
  if (setup.in != input_kind::dev_null) {
    ssize_t written = write(in[1], setup.input.data(), setup.input.size());
    EXPECT_EQ(static_cast<ssize_t>(setup.input.size()), written);
  }
  if (setup.in != input_kind::pipe_left_open) close(in[1]);
  run_result result;
  collect(child, out_read, err[0], &result);
  if (setup.in == input_kind::pipe_left_open) close(in[1]);
  if (out_read >= 0) close(out_read);
  close(err[0]);
  return result;
}

void expect_ended(const run_result& result, int status) {
  ASSERT_TRUE(result.ended) << "still running; output so far:\n" << result.out;
  ASSERT_TRUE(WIFEXITED(result.status));
  EXPECT_EQ(status, WEXITSTATUS(result.status));
}

// An emulator may write notes of its own to standard error, so there the
// expected text need only be part of it.
void expect_error_stream(const run_result& result, const std::string& err) {
  if (program_is_emulated()) {
    EXPECT_NE(std::string::npos, result.err.find(in_program_line_ends(err)))
        << result.err;
  } else {
    EXPECT_EQ(err, result.err);
  }
}

void expect_output(const run_result& result, const std::string& output,
                   int status) {
  expect_ended(result, status);
  EXPECT_EQ(in_program_line_ends(output), result.out);
  if (!program_is_emulated()) {
    EXPECT_EQ("", result.err);
  }
}

TEST(PipedRunTest, WholeDialogues) {
  for (const dialogue_case& c : dialogue_cases) {
    SCOPED_TRACE(c.name);
    expect_output(run_program({c.input}), c.output, c.status);
  }
  for (const dialogue_case& c : shortest_dialogue_cases) {
    SCOPED_TRACE(std::string("--optimal: ") + c.name);
    expect_output(run_program({c.input, {"--optimal"}}), c.output, c.status);
  }
}

TEST(PipedRunTest, EndsWithoutWaitingForAKeyWhenInputIsNotATerminal) {
  const dialogue_case& c = dialogue_cases[0];
  expect_output(run_program({c.input, {}, input_kind::pipe_left_open}),
                c.output, c.status);
  expect_output(
      run_program({"", {}, input_kind::dev_null}),
      ASK_PEOPLE "\nError: the input ended before the number of people.\n", 1);
}

TEST(PipedRunTest, CommandLines) {
  static const char usage_line[] = "Usage: river_crossing [--optimal]\n";
  static const char version[] =
      "river_crossing " RIVER_CROSSING_VERSION_TEXT "\n";
  // The same five people at capacity 3 in both tables.
  static const std::string greedy = dialogue_cases[5].output;
  static const std::string shortest = shortest_dialogue_cases[0].output;
  static const struct {
    std::vector<std::string> args;
    int status;
    std::string out;  // for help, only its first line
    std::string err;
  } cases[] = {
      {{}, 0, greedy, ""},
      {{"--optimal"}, 0, shortest, ""},
      {{"--optimal", "--optimal"}, 0, shortest, ""},
      {{"--", "--optimal"},
       2,
       "",
       "river_crossing: unexpected argument '--optimal'; see 'river_crossing "
       "--help'\n"},
      {{"--"}, 0, greedy, ""},
      {{"--help"}, 0, usage_line, ""},
      {{"--optimal", "--help"}, 0, usage_line, ""},
      {{"a-word", "--help"}, 0, usage_line, ""},
      {{"--help", "--no-such-option"}, 0, usage_line, ""},
      {{"--version"}, 0, version, ""},
      {{"--optimall"},
       2,
       "",
       "river_crossing: unknown option '--optimall'; see 'river_crossing "
       "--help'\n"},
      {{"--optimal=yes"},
       2,
       "",
       "river_crossing: unknown option '--optimal=yes'; see 'river_crossing "
       "--help'\n"},
      {{"-x", "--help"},
       2,
       "",
       "river_crossing: unknown option '-x'; see 'river_crossing --help'\n"},
      {{"plan", "--optimal"},
       2,
       "",
       "river_crossing: unexpected argument 'plan'; see 'river_crossing "
       "--help'\n"},
      {{"-"},
       2,
       "",
       "river_crossing: unexpected argument '-'; see 'river_crossing "
       "--help'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const run_result result = run_program({dialogue_cases[5].input, c.args});
    expect_ended(result, c.status);
    const std::string out = in_program_line_ends(c.out);
    if (c.out == usage_line) {
      EXPECT_EQ(out, result.out.substr(0, out.size()));
      EXPECT_NE(std::string::npos, result.out.find("--version"));
    } else {
      EXPECT_EQ(out, result.out);
    }
    expect_error_stream(result, c.err);
  }
}

TEST(PipedRunTest, ReportsAnOutputThatCouldNotBeWritten) {
  static const struct {
    const char* name;
    std::vector<std::string> args;
    const char* input;
  } ways_out[] = {
      {"a plan", {}, "4 2 1 2 5 10"},
      {"a shortest plan", {"--optimal"}, "4 2 1 2 5 10"},
      {"capacity 1", {}, "4 1"},
      {"a refusal", {}, "4 x"},
      {"help", {"--help"}, ""},
  };
  static const struct {
    output_kind out;
    const char* err;
  } failures[] = {
      {output_kind::full_device,
       "river_crossing: write error: No space left on device\n"},
      {output_kind::closed,
       "river_crossing: write error: Bad file descriptor\n"},
  };
  for (const auto& way : ways_out) {
    for (const auto& failure : failures) {
      SCOPED_TRACE(std::string(way.name) + ", " + failure.err);
      const run_result result =
          run_program({way.input, way.args, input_kind::pipe_closed_after_input,
                       failure.out});
      expect_ended(result, 3);
      expect_error_stream(result, failure.err);
    }
  }
}

TEST(PipedRunTest, EndsBySigpipeWhenTheReaderHasGone) {
  if (program_is_emulated()) GTEST_SKIP() << "Windows has no SIGPIPE";
  const run_result result = run_program({"4 2 1 2 5 10",
                                         {},
                                         input_kind::pipe_closed_after_input,
                                         output_kind::broken_pipe});
  ASSERT_TRUE(result.ended);
  EXPECT_TRUE(WIFSIGNALED(result.status) && WTERMSIG(result.status) == SIGPIPE)
      << result.status;
  EXPECT_EQ("", result.err);
}

// The shortest plan's tables are the largest the program has; the Windows
// program, whose main thread has the smallest stack, runs this too.
TEST(PipedRunTest, ShortestPlansForFiftyPeopleAtEveryCapacity) {
  std::vector<int32_t> times;
  std::string listed;
  for (int32_t k = 0; k < 50; ++k) {
    times.push_back(k * 7919 % 1000);
    listed += std::to_string(times.back()) + " ";
  }
  for (int capacity = 2; capacity <= 51; ++capacity) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    const run_result result = run_program(
        {"50 " + std::to_string(capacity) + " " + listed, {"--optimal"}});
    expect_ended(result, 0);
    std::string output;
    for (char c : result.out) {
      if (c != '\r') output += c;
    }
    trip_report report;
    ASSERT_EQ("", parse_trip_report(output, &report));
    EXPECT_EQ("", replay_schedule(report, times, capacity));
    EXPECT_EQ(report.total, sum_of_trips(report));
  }
}

}  // namespace
