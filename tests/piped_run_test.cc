// Runs the built program with piped input, the way scripts use it, and checks
// its whole output byte for byte, its command line, and what it does when
// standard output cannot take the output.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogue_cases.h"
#include "exhaustive_search.h"
#include "program_under_test.h"
#include "trip_report.h"

namespace {

// The checks run in this order because exit_code is read only once the run has ended, and not by a
// signal. A failed ASSERT returns from this helper alone, so the caller still goes on to its own
// comparisons.
void expect_ended(const run_result& result, int status) {
  ASSERT_TRUE(result.ended) << "still running; output so far:\n" << result.out;
  ASSERT_TRUE(result.exited) << "ended by signal " << result.signal;
  EXPECT_EQ(status, result.exit_code);
}

// An emulator may write notes of its own to standard error, so there the
// expected text need only be part of it.
void expect_error_stream(const run_result& result, const std::string& err) {
  if (program_is_emulated()) {
    EXPECT_NE(std::string::npos, result.err.find(in_program_line_ends(err)))
        << result.err;
  } else {
    EXPECT_EQ(in_program_line_ends(err), result.err);
  }
}

// For runs that should leave standard error empty. Under an emulator that stream is not checked at
// all, since its notes could be there.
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
  // The second table holds the outputs expected with --optimal, so each of its cases is run with
  // that option.
  for (const dialogue_case& c : shortest_dialogue_cases) {
    SCOPED_TRACE(std::string("--optimal: ") + c.name);
    expect_output(run_program({c.input, {"--optimal"}}), c.output, c.status);
  }
}

TEST(PipedRunTest, EndsWithoutWaitingForAKeyWhenInputIsNotATerminal) {
  const dialogue_case& c = dialogue_cases[0];
  // The pipe never reaches its end, so a program that read on or waited for a key would still be
  // running, and expect_ended would report it.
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
  // The rows also fix which argument wins. An unknown option before --help is refused with 2, but
  // a stray word before it still gives the help. What follows --help is not complained of, and
  // after "--" even --optimal is a plain argument.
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
    // The shortest plan is expected from this input too, so entry 5 of one table and entry 0 of
    // the other must stay the same group if the tables are reordered.
    const run_result result = run_program({dialogue_cases[5].input, c.args});
    expect_ended(result, c.status);
    const std::string out = in_program_line_ends(c.out);
    // Help prints more than its row lists, so only the beginning is compared. If the output is
    // shorter, substr returns what there is and the comparison fails. The usage line does not
    // contain --version, so finding it shows that the longer text came out.
    if (c.out == usage_line) {
      EXPECT_EQ(out, result.out.substr(0, out.size()));
      EXPECT_NE(std::string::npos, result.out.find("--version"));
    } else {
      EXPECT_EQ(out, result.out);
    }
    expect_error_stream(result, c.err);
  }
}

// Every way the program can end writes through the same check.
void expect_write_error(output_kind failure, const std::string& err) {
  // The input gives the number of people, the capacity, then the times: "4 2 1 2 5 10" is four
  // people and a boat of two. "4 1" stops at the capacity and needs no times.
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
  for (const auto& way : ways_out) {
    SCOPED_TRACE(way.name);
    const run_result result = run_program(
        {way.input, way.args, input_kind::pipe_closed_after_input, failure});
    // The write error's status 3 must replace the one the run would otherwise end with, such as 0
    // for --help.
    expect_ended(result, 3);
    expect_error_stream(result, err);
  }
}

TEST(PipedRunTest, ReportsAFullOutput) {
  if (!have_full_device()) {
    GTEST_SKIP() << "no /dev/full here, nothing on which every write fails";
  }
  expect_write_error(output_kind::full_device,
                     "river_crossing: write error: No space left on device\n");
}

TEST(PipedRunTest, ReportsAClosedOutput) {
  expect_write_error(output_kind::closed,
                     "river_crossing: write error: Bad file descriptor\n");
}

TEST(PipedRunTest, EndsBySigpipeWhenTheReaderHasGone) {
  if (program_is_emulated() || kBrokenPipeSignal == 0) {
    GTEST_SKIP() << "Windows has no SIGPIPE";
  }
  const run_result result = run_program({"4 2 1 2 5 10",
                                         {},
                                         input_kind::pipe_closed_after_input,
                                         output_kind::broken_pipe});
  // expect_ended does not fit here, because it requires a normal exit and this run must die by the
  // signal. The exit code is printed in case the program exited instead.
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(kBrokenPipeSignal, result.signal) << result.exit_code;
  EXPECT_EQ("", result.err);
}

// The shortest plan's tables are the largest the program has; the Windows
// program, whose main thread has the smallest stack, runs this too.
TEST(PipedRunTest, ShortestPlansForFiftyPeopleAtEveryCapacity) {
  std::vector<int32_t> times;
  std::string listed;
  for (int32_t k = 0; k < 50; ++k) {
    // Gives 0, 919, 838, 757 and so on: unsorted, the same in every run, and all different,
    // because 7919 and 1000 share no factor.
    times.push_back(k * 7919 % 1000);
    listed += std::to_string(times.back()) + " ";
  }
  // Capacity 50 takes everyone at once, and 51 leaves a place free.
  for (int capacity = 2; capacity <= 51; ++capacity) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    const run_result result = run_program(
        {"50 " + std::to_string(capacity) + " " + listed, {"--optimal"}});
    expect_ended(result, 0);
    std::string output;
    for (char c : result.out) {
      // Dropping carriage returns lets the same parsing serve a program that writes Windows line
      // ends.
      if (c != '\r') output += c;
    }
    trip_report report;
    // An empty string means success here and in replay_schedule. A failed parse ends the whole
    // test, as the checks below need a filled report.
    ASSERT_EQ("", parse_trip_report(output, &report));
    EXPECT_EQ("", replay_schedule(report, times, capacity));
    // The printed total is checked against the report's own trips, apart from the replay with the
    // real times.
    EXPECT_EQ(report.total, sum_of_trips(report));
  }
}

}  // namespace
