// Runs the built program with piped input, the way scripts use it, and checks
// its whole output byte for byte, its command line, and what it does when
// standard output cannot take the output.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/dialogue_cases.h"
#include "support/exhaustive_search.h"
#include "support/program_under_test.h"
#include "support/trip_report.h"

namespace {

void expect_ended(const run_result& result, int status) {
  ASSERT_TRUE(result.ended) << "still running; output so far:\n" << result.out;
  ASSERT_TRUE(result.exited) << "ended by signal " << result.signal;
  EXPECT_EQ(status, result.exit_code);
}

// An emulator may write notes of its own to standard error, so there the
// expected text need only be part of it.
void expect_error_stream(const run_result& result, const std::string& err) {
  if (emulator_writes_notes()) {
    EXPECT_NE(std::string::npos, result.err.find(in_program_line_ends(err)))
        << result.err;
  } else {
    EXPECT_EQ(in_program_line_ends(err), result.err);
  }
}

void expect_output(const run_result& result, const std::string& output,
                   int status) {
  expect_ended(result, status);
  EXPECT_EQ(in_program_line_ends(output), result.out);
  if (!emulator_writes_notes()) {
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
  // A group on the command line reads nothing, so a pipe that stays open
  // holds nothing up.
  expect_output(
      run_program(
          {"4 2 5 5 5 5", {"-c", "3", "8", "3"}, input_kind::pipe_left_open}),
      "Go: 3 8 \n\nMinimum time required: 8\n", 0);
}

// A read that fails is not the end of the input: the dialogue says so in
// the system's words, waits for the key as on every way out, and ends with
// status 1.  Node's WASI gives a directory as standard input no right to be
// read, so there the read fails as one of a bad descriptor.
TEST(PipedRunTest, ReportsAnInputThatCannotBeRead) {
#ifdef _WIN32
  GTEST_SKIP() << "reading a directory is a POSIX matter";
#else
  if (emulator_writes_notes()) {
    GTEST_SKIP() << "the emulator reads its own way";
  }
  const int error = program_is_wasi() ? EBADF : EISDIR;
  const run_result result = run_program({"", {}, input_kind::root_directory});
  expect_output(result,
                ASK_PEOPLE "\nError: the input could not be read: " +
                    std::string(std::strerror(error)) + "\n",
                1);
#endif
}

std::string usage_error(const std::string& what) {
  return "river_crossing: " + what + "; see 'river_crossing --help'\n";
}

std::string refused(const std::string& words) {
  return "river_crossing: " + words + "\n";
}

std::vector<std::string> with_times(std::vector<std::string> words, int count) {
  for (int k = 1; k <= count; ++k) words.push_back(std::to_string(k));
  return words;
}

// Every command line is run with the same five people on standard input, so
// that a dialogue shows, and a group on the command line must ignore it.
TEST(PipedRunTest, CommandLines) {
  static const char help_line[] =
      "river_crossing [--optimal] [--format=text|table]\n";
  static const char version[] =
      "river_crossing " RIVER_CROSSING_VERSION_TEXT "\n";
  static const std::string greedy = dialogue_cases[5].output;
  static const std::string shortest = shortest_dialogue_cases[0].output;
  static const std::string seventeen =
      "Go: 1 2 \nReturn: 1\nGo: 10 5 \nReturn: 2\nGo: 1 2 \n\n"
      "Minimum time required: 17\n";
  static const char capacity_one[] =
      "No solution. Becuase,boat capacity is only one.\n";
  // Names every format there is, and which of them need the group.
  static const std::string every_format =
      "; it must be text, table, json, csv or svg (json and csv need the "
      "group on the command line or --batch, and svg needs the group)";
  static const char capacity_range[] =
      "the capacity of the boat is out of range; it must be from 2 to "
      "2147483647.";
  static const struct {
    std::vector<std::string> args;
    int status;
    std::string out;  // for help, only its first line
    std::string err;
  } cases[] = {
      // The dialogue.
      {{}, 0, greedy, ""},
      {{"--optimal"}, 0, shortest, ""},
      {{"--"}, 0, greedy, ""},
      {{"--format=text"}, 0, greedy, ""},
      // Every spelling of the capacity, options anywhere among the times.
      {{"--capacity=2", "1", "2", "5", "10"}, 0, seventeen, ""},
      {{"--capacity", "2", "1", "2", "5", "10"}, 0, seventeen, ""},
      {{"-c", "2", "1", "2", "5", "10"}, 0, seventeen, ""},
      {{"-c2", "1", "2", "5", "10"}, 0, seventeen, ""},
      {{"1", "2", "-c", "2", "5", "10"}, 0, seventeen, ""},
      {{"1", "2", "5", "10", "--format", "text", "--capacity=2"},
       0,
       seventeen,
       ""},
      {{"-c", "+02", "1", "2", "5", "010"}, 0, seventeen, ""},
      {{"-c", "2", "--", "1", "2", "5", "10"}, 0, seventeen, ""},
      {{"--optimal", "-c", "3", "1", "2", "11", "13", "16"},
       0,
       "Go: 1 2 \nReturn: 1\nGo: 16 13 11 \nReturn: 2\nGo: 1 2 \n\n"
       "Minimum time required: 23\n",
       ""},
      // Negative times, and a minus alone, are times.
      {{"-c", "2", "-5", "3"},
       0,
       "Go: -5 3 \n\nMinimum time required: 3\n",
       ""},
      {{"-c", "3", "--", "-c", "--optimal"},
       1,
       "",
       refused("time 1 of 2 is not a whole number.")},
      {{"-c", "2", "-", "3"},
       1,
       "",
       refused("time 1 of 2 is not a whole number.")},
      {{"--optimal", "-c", "2", "4", "-5"},
       1,
       "",
       refused("time 2 of 2 is out of range; it must be from 0 to "
               "2147483647.")},
      // The word after -c is its value, whatever it looks like.
      {{"-c", "-3", "1", "2"}, 1, "", refused(capacity_range)},
      {{"-c", "--optimal", "1", "2"},
       1,
       "",
       refused("the capacity of the boat is not a whole number.")},
      {{"--capacity=", "1", "2"},
       1,
       "",
       refused("the capacity of the boat is not a whole number.")},
      {{"-c", "", "1", "2"},
       1,
       "",
       refused("the capacity of the boat is not a whole number.")},
      // The formats.
      {{"--format=table", "-c", "2", "1", "2", "5", "10"},
       0,
       "Trip  Boat  Aboard  Takes  Clock  Start bank  Far bank\n"
       "   1  ->    1 2         2      2  5 10        1 2\n"
       "   2  <-    1           1      3  1 5 10      2\n"
       "   3  ->    10 5       10     13  1           2 5 10\n"
       "   4  <-    2           2     15  1 2         5 10\n"
       "   5  ->    1 2         2     17  -           1 2 5 10\n"
       "\n"
       "Minimum time required: 17\n",
       ""},
      {{"--format", "json", "-c", "2", "10", "1", "5", "2"},
       0,
       "{\"capacity\": 2, \"times\": [10, 1, 5, 2], \"plan\": \"greedy\", "
       "\"trips\": [{\"direction\": \"go\", \"people\": [2, 4], \"duration\": "
       "2, \"clock\": 2}, {\"direction\": \"return\", \"people\": [2], "
       "\"duration\": 1, \"clock\": 3}, {\"direction\": \"go\", \"people\": "
       "[1, 3], \"duration\": 10, \"clock\": 13}, {\"direction\": "
       "\"return\", \"people\": [4], \"duration\": 2, \"clock\": 15}, "
       "{\"direction\": \"go\", \"people\": [2, 4], \"duration\": 2, "
       "\"clock\": 17}], \"total\": 17}\n",
       ""},
      {{"--format=json", "--optimal", "-c", "9", "4"},
       0,
       "{\"capacity\": 9, \"times\": [4], \"plan\": \"shortest\", \"trips\": "
       "[{\"direction\": \"go\", \"people\": [1], \"duration\": 4, \"clock\": "
       "4}], \"total\": 4}\n",
       ""},
      // Both plans, greedy first, each as its own run prints it, then in
      // text and table how they differ.
      {{"--compare", "-c", "2", "1", "2", "5", "10"},
       0,
       "Greedy plan:\n" + seventeen + "\nShortest plan:\n" + seventeen +
           "\nBoth plans take 17.\n",
       ""},
      {{"--compare", "-c", "3", "1", "2", "11", "13", "16"},
       0,
       "Greedy plan:\nGo: 1 16 13 \nReturn: 1\nGo: 1 11 2 \n\n"
       "Minimum time required: 28\n\nShortest plan:\nGo: 1 2 \nReturn: 1\n"
       "Go: 16 13 11 \nReturn: 2\nGo: 1 2 \n\nMinimum time required: 23\n"
       "\nThe shortest plan takes 5 less: 23 against 28.\n",
       ""},
      {{"-c", "3", "--format=table", "1", "2", "11", "13", "16", "--compare"},
       0,
       "Greedy plan:\n"
       "Trip  Boat  Aboard   Takes  Clock  Start bank  Far bank\n"
       "   1  ->    1 16 13     16     16  2 11        1 13 16\n"
       "   2  <-    1            1     17  1 2 11      13 16\n"
       "   3  ->    1 11 2      11     28  -           1 2 11 13 16\n"
       "\n"
       "Minimum time required: 28\n"
       "\n"
       "Shortest plan:\n"
       "Trip  Boat  Aboard    Takes  Clock  Start bank  Far bank\n"
       "   1  ->    1 2           2      2  11 13 16    1 2\n"
       "   2  <-    1             1      3  1 11 13 16  2\n"
       "   3  ->    16 13 11     16     19  1           2 11 13 16\n"
       "   4  <-    2             2     21  1 2         11 13 16\n"
       "   5  ->    1 2           2     23  -           1 2 11 13 16\n"
       "\n"
       "Minimum time required: 23\n"
       "\n"
       "The shortest plan takes 5 less: 23 against 28.\n",
       ""},
      {{"--format=json", "--compare", "-c", "9", "4"},
       0,
       "{\"capacity\": 9, \"times\": [4], \"plan\": \"greedy\", \"trips\": "
       "[{\"direction\": \"go\", \"people\": [1], \"duration\": 4, \"clock\": "
       "4}], \"total\": 4}\n"
       "{\"capacity\": 9, \"times\": [4], \"plan\": \"shortest\", \"trips\": "
       "[{\"direction\": \"go\", \"people\": [1], \"duration\": 4, \"clock\": "
       "4}], \"total\": 4}\n",
       ""},
      // A boat of one says so once, but JSON gives an object for each plan.
      {{"--compare", "-c", "1", "x"}, 0, capacity_one, ""},
      {{"--compare", "--format=table", "-c", "1", "3"}, 0, capacity_one, ""},
      {{"--compare", "--format=json", "-c", "1", "3", "4"},
       0,
       "{\"capacity\": 1, \"times\": [3, 4], \"plan\": \"greedy\", "
       "\"trips\": [], \"total\": null, \"reason\": \"No solution. "
       "Becuase,boat capacity is only one.\"}\n"
       "{\"capacity\": 1, \"times\": [3, 4], \"plan\": \"shortest\", "
       "\"trips\": [], \"total\": null, \"reason\": \"No solution. "
       "Becuase,boat capacity is only one.\"}\n",
       ""},
      // Both plans and the picture take times as the shortest plan does.
      {{"--compare", "-c", "2", "4", "-5"},
       1,
       "",
       refused("time 2 of 2 is out of range; it must be from 0 to "
               "2147483647.")},
      {{"--format=svg", "-c", "2", "-5", "x"},
       1,
       "",
       refused("time 1 of 2 is out of range; it must be from 0 to "
               "2147483647.")},
      // A boat of one in each format: JSON still checks and echoes the times.
      {{"-c", "1", "x"}, 0, capacity_one, ""},
      {{"--format=table", "-c1"},
       2,
       "",
       usage_error("capacity '1' is given without any TIME")},
      {{"--format=table", "-c1", "x", "y"}, 0, capacity_one, ""},
      {{"--format=json", "-c", "1", "3", "4"},
       0,
       "{\"capacity\": 1, \"times\": [3, 4], \"plan\": \"greedy\", "
       "\"trips\": [], \"total\": null, \"reason\": \"No solution. "
       "Becuase,boat capacity is only one.\"}\n",
       ""},
      {{"--format=json", "-c", "1", "3", "x"},
       1,
       "",
       refused("time 2 of 2 is not a whole number.")},
      // CSV: the header and one row of line 1, with the TIMEs checked as
      // JSON checks them; a refused group is refused as in every format.
      {{"--format=csv", "-c", "3", "1", "2", "11", "13", "16", "--compare"},
       0,
       "line,capacity,people,greedy_total,greedy_trips,shortest_total,"
       "shortest_trips,reason,error\n1,3,5,28,3,23,5,,\n",
       ""},
      {{"--format=csv", "-c", "1", "3", "4"},
       0,
       "line,capacity,people,greedy_total,greedy_trips,reason,error\n"
       "1,1,2,,,\"No solution. Becuase,boat capacity is only one.\",\n",
       ""},
      {{"--format=csv", "-c", "1", "3", "x"},
       1,
       "",
       refused("time 2 of 2 is not a whole number.")},
      // A picture counts its people in its heading and takes no negative
      // time, so it checks them as --optimal --format=json does.
      {{"--format=svg", "-c", "1", "-5"},
       1,
       "",
       refused("time 1 of 1 is out of range; it must be from 0 to "
               "2147483647.")},
      {{"--optimal", "--format=json", "-c", "1", "-5"},
       1,
       "",
       refused("time 1 of 1 is out of range; it must be from 0 to "
               "2147483647.")},
      {with_times({"--format=svg", "-c", "1"}, 1001), 1, "",
       refused("the number of people is out of range; it must be from 1 to "
               "1000.")},
      {{"--compare", "--format=svg", "-c", "1", "x"},
       1,
       "",
       refused("time 1 of 1 is not a whole number.")},
      {{"--format=json", "-c", "01"},
       2,
       "",
       usage_error("capacity '01' is given without any TIME")},
      // Refusals in the dialogue's order: the capacity as a number, a boat
      // of one, the number of times, the capacity's range, each time.
      {{"-c", "x", "1", "y"},
       1,
       "",
       refused("the capacity of the boat is not a whole number.")},
      {{"-c", "2147483648", "y"}, 1, "", refused(capacity_range)},
      {with_times({"-c", "1"}, 1001), 0, capacity_one, ""},
      {with_times({"-c", "0"}, 1001), 1, "",
       refused("the number of people is out of range; it must be from 1 to "
               "1000.")},
      {with_times({"--format=json", "-c", "1"}, 1001), 1, "",
       refused("the number of people is out of range; it must be from 1 to "
               "1000.")},
      {with_times({"-c", "0"}, 1000), 1, "", refused(capacity_range)},
      {{"-c", "0", "x"}, 1, "", refused(capacity_range)},
      {{"-c", "2", "1", "x", "99999999999"},
       1,
       "",
       refused("time 2 of 3 is not a whole number.")},
      {{"-c", "2", "1", "-2147483649"},
       1,
       "",
       refused("time 2 of 2 is out of range; it must be from -2147483648 to "
               "2147483647.")},
      {{"-c", "2", "1.5", "1e3", "0x10"},
       1,
       "",
       refused("time 1 of 3 is not a whole number.")},
      {{"-c", "2", "1 2"},
       1,
       "",
       refused("time 1 of 1 is not a whole number.")},
      // Usage errors.
      {{"--opt"}, 2, "", usage_error("unknown option '--opt'")},
      // A quoted word is always one line, and never a control sequence.
      {{"--x\ny"}, 2, "", usage_error("unknown option '--x\\ny'")},
      {{"--format", "\x1b[2J"},
       2,
       "",
       usage_error("unknown format '\\x1b[2J'" + every_format)},
      {{"--optimal=yes"}, 2, "", usage_error("unknown option '--optimal=yes'")},
      {{"--capacity2", "1", "2", "5", "10"},
       2,
       "",
       usage_error("unknown option '--capacity2'")},
      {{"-c", "2", "1", "-1.5"}, 2, "", usage_error("unknown option '-1.5'")},
      {{"-c", "2", "-1e3"}, 2, "", usage_error("unknown option '-1e3'")},
      {{"--5"}, 2, "", usage_error("unknown option '--5'")},
      {{"-x", "--help"}, 2, "", usage_error("unknown option '-x'")},
      {{"--optimal", "--optimal"},
       2,
       "",
       usage_error("option '--optimal' is given twice")},
      {{"-c2", "1", "2", "--capacity=3"},
       2,
       "",
       usage_error("option '--capacity=3' is given twice")},
      {{"--format=text", "--format", "table", "--help"},
       2,
       "",
       usage_error("option '--format' is given twice")},
      {{"1", "2", "-c"}, 2, "", usage_error("option '-c' needs a value")},
      {{"--capacity"}, 2, "", usage_error("option '--capacity' needs a value")},
      {{"--format"}, 2, "", usage_error("option '--format' needs a value")},
      {{"--format=xml", "--help"},
       2,
       "",
       usage_error("unknown format 'xml'" + every_format)},
      {{"--format="}, 2, "", usage_error("unknown format ''" + every_format)},
      // Formats are spelt in lower case alone.
      {{"--format=SVG", "-c", "2", "1"},
       2,
       "",
       usage_error("unknown format 'SVG'" + every_format)},
      {{"--format=CSV", "--batch"},
       2,
       "",
       usage_error("unknown format 'CSV'" + every_format)},
      {{"plan", "--optimal"},
       2,
       "",
       usage_error("time 'plan' is given without a capacity (--capacity=C)")},
      {{"-"},
       2,
       "",
       usage_error("time '-' is given without a capacity (--capacity=C)")},
      {{"--", "--optimal"},
       2,
       "",
       usage_error(
           "time '--optimal' is given without a capacity (--capacity=C)")},
      {{"-c", "2"},
       2,
       "",
       usage_error("capacity '2' is given without any TIME")},
      {{"-c", "--help"},
       2,
       "",
       usage_error("capacity '--help' is given without any TIME")},
      {{"--format=json"},
       2,
       "",
       usage_error("--format=json needs the group on the command line")},
      {{"--compare", "-c", "2", "1", "--optimal"},
       2,
       "",
       usage_error("--compare cannot be given with --optimal")},
      {{"--optimal", "--compare"},
       2,
       "",
       usage_error("--compare cannot be given with --optimal")},
      {{"--compare"},
       2,
       "",
       usage_error("--compare needs the group on the command line")},
      {{"--compare", "-c", "2", "1", "--compare"},
       2,
       "",
       usage_error("option '--compare' is given twice")},
      {{"--format=svg"},
       2,
       "",
       usage_error("--format=svg needs the group on the command line")},
      {{"--format=csv", "--optimal"},
       2,
       "",
       usage_error(
           "--format=csv needs the group on the command line or --batch")},
      {{"--id", "-c", "2", "1"}, 2, "", usage_error("--id needs --batch")},
      {{"--format", "svg", "--compare"},
       2,
       "",
       usage_error("--compare needs the group on the command line")},
      {{"--explain"},
       2,
       "",
       usage_error("--explain needs the group on the command line or --batch")},
      {{"--explain", "--format=table", "--optimal"},
       2,
       "",
       usage_error("--explain needs the group on the command line or --batch")},
      {{"--axis=trips", "-c", "2", "1"},
       2,
       "",
       usage_error("--axis needs --format=svg")},
      {{"--batch", "--axis", "clock"},
       2,
       "",
       usage_error("--axis needs --format=svg")},
      {{"--axis=columns", "--format=svg", "-c", "2", "1"},
       2,
       "",
       usage_error("unknown axis 'columns'; it must be clock or trips")},
      {{"--format=svg", "-c", "2", "1", "--axis"},
       2,
       "",
       usage_error("option '--axis' needs a value")},
      {{"--check", "--batch"},
       2,
       "",
       usage_error("--check cannot be given with --batch")},
      {{"--check", "--compare", "-c", "2", "1"},
       2,
       "",
       usage_error("--check cannot be given with --compare")},
      {{"--optimal", "--check", "-c", "2", "1"},
       2,
       "",
       usage_error("--check cannot be given with --optimal")},
      {{"--check", "--explain", "-c", "2", "1"},
       2,
       "",
       usage_error("--check cannot be given with --explain")},
      {{"--check", "--format=table", "-c", "2", "1"},
       2,
       "",
       usage_error("--check writes text, json or svg only, not 'table'")},
      {{"--check", "--format", "csv", "-c", "2", "1"},
       2,
       "",
       usage_error("--check writes text, json or svg only, not 'csv'")},
      {{"--check"},
       2,
       "",
       usage_error("--check needs the group on the command line")},
      // The first --help or --version wins over what only the whole command
      // line shows, and over what follows it.
      {{"--help"}, 0, help_line, ""},
      {{"-h"}, 0, help_line, ""},
      {{"-c", "2", "x", "-h", "--opt"}, 0, help_line, ""},
      {{"--optimal", "--help"}, 0, help_line, ""},
      {{"a-word", "--help"}, 0, help_line, ""},
      {{"-c", "2", "--help"}, 0, help_line, ""},
      {{"--format=json", "--help", "--optimal", "--optimal"}, 0, help_line, ""},
      {{"-c", "2", "x", "--help", "-x"}, 0, help_line, ""},
      {{"--compare", "--optimal", "--help"}, 0, help_line, ""},
      {{"--version"}, 0, version, ""},
      {{"--version", "--help"}, 0, version, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const run_result result = run_program({dialogue_cases[5].input, c.args});
    expect_ended(result, c.status);
    const std::string out = in_program_line_ends(c.out);
    if (c.out == help_line) {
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
      {"operands as text", {"-c", "2", "1", "2", "5", "10"}, ""},
      {"operands as a table", {"--format=table", "-c2", "1", "2"}, ""},
      {"operands as JSON", {"--format=json", "-c2", "1", "2"}, ""},
      {"operands, capacity 1", {"--format=json", "-c1", "1", "2"}, ""},
      {"a batch", {"--batch"}, "2 1 2 5 10\nx\n"},
  };
  for (const auto& way : ways_out) {
    SCOPED_TRACE(way.name);
    const run_result result = run_program(
        {way.input, way.args, input_kind::pipe_closed_after_input, failure});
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
  if (program_is_wasi()) {
    GTEST_SKIP() << "Node opens /dev/null in place of a closed standard "
                    "output before the module starts, so the module cannot "
                    "find it closed";
  }
  expect_write_error(output_kind::closed,
                     "river_crossing: write error: Bad file descriptor\n");
}

TEST(PipedRunTest, EndsBySigpipeWhenTheReaderHasGone) {
  if (program_is_wasi()) {
    GTEST_SKIP() << "WASI has no signals: Node ignores SIGPIPE, so the "
                    "module's write fails instead";
  }
  if (program_is_emulated() || kBrokenPipeSignal == 0) {
    GTEST_SKIP() << "Windows has no SIGPIPE";
  }
  const run_result result = run_program({"4 2 1 2 5 10",
                                         {},
                                         input_kind::pipe_closed_after_input,
                                         output_kind::broken_pipe});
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

// The largest group, given as TIMEs and as batch lines: both plans must be
// crossings that can be rowed and add up to their totals, a boat of two's
// shortest must take the classic optimum, and each batch line must give the
// command line's total.  The Windows program, whose main thread has the
// smallest stack, runs this too.
TEST(PipedRunTest, TheLargestGroupsAsTimesAndAsBatchLines) {
  std::vector<int32_t> times;
  std::vector<std::string> words;
  std::string line;
  for (int32_t k = 0; k < 1000; ++k) {
    times.push_back(k * 7919 % 1000003);
    words.push_back(std::to_string(times.back()));
    line += " " + words.back();
  }
  std::vector<int32_t> ascending = times;
  std::sort(ascending.begin(), ascending.end());
  std::string batch;
  std::vector<int64_t> totals;
  for (const int capacity : {2, 7, 999}) {
    for (const bool optimal : {false, true}) {
      SCOPED_TRACE("capacity " + std::to_string(capacity) +
                   (optimal ? ", --optimal" : ", greedy"));
      std::vector<std::string> args = {"-c", std::to_string(capacity)};
      if (optimal) args.push_back("--optimal");
      args.insert(args.end(), words.begin(), words.end());
      const run_result result = run_program({"", args});
      expect_ended(result, 0);
      std::string output;
      for (char c : result.out) {
        if (c != '\r') output += c;
      }
      trip_report report;
      ASSERT_EQ("", parse_plan_text(output, &report));
      EXPECT_EQ("", replay_schedule(report, times, capacity));
      EXPECT_EQ(report.total, sum_of_trips(report));
      if (optimal && capacity == 2) {
        EXPECT_EQ(optimum_for_two(ascending), report.total);
      }
      totals.push_back(report.total);
    }
    batch += std::to_string(capacity) + line + "\n";
  }
  const run_result result = run_program({batch, {"--batch", "--compare"}});
  expect_ended(result, 0);
  size_t at = 0;
  for (const int64_t total : totals) {
    const std::string end =
        in_program_line_ends(", \"total\": " + std::to_string(total) + "}\n");
    const size_t line_end = result.out.find('\n', at);
    ASSERT_NE(std::string::npos, line_end);
    const std::string object = result.out.substr(at, line_end + 1 - at);
    EXPECT_EQ(end, object.substr(object.rfind(", \"total\": ")));
    at = line_end + 1;
  }
  EXPECT_EQ(result.out.size(), at);
}

// Whether run_result::held_memory is the program's own: a POSIX run of the
// program itself tells it where the system counts a process's pages, and
// an emulator's memory is not the program's.
bool held_memory_known() {
#ifdef __linux__
  return !program_is_emulated();
#else
  return false;
#endif
}

// No table grows with the groups: a batch of ten times as many of the
// largest groups, both plans of each, holds as much memory once it has
// answered them all, to the page.  The memory is counted while the program
// waits for more input, from its page tables, so that tests beside it cannot
// move the figure.  Both batches begin with a comment longer than a block
// of input, so that each has filled the whole block.
TEST(PipedRunTest, ABatchHoldsAsMuchMemoryForMoreGroups) {
  std::string text = "#" + std::string(100000, '-') + "\n";
  for (int32_t capacity = 2; capacity <= 5; ++capacity) {
    text += std::to_string(capacity);
    for (int32_t k = 0; k < 1000; ++k) {
      text += " " + std::to_string((k * 7919 + capacity) % 1000003);
    }
    text += "\n";
  }
  std::string more = text;
  const std::string groups = text.substr(text.find('\n') + 1);
  for (int k = 1; k < 10; ++k) more += groups;
  if (!held_memory_known()) {
    GTEST_SKIP() << "the program's own memory is not known here";
  }
  run_setup few_setup{text, {"--batch", "--compare"}};
  few_setup.hold_until_lines = 2 * 4;
  run_setup many_setup{more, {"--batch", "--compare"}};
  many_setup.hold_until_lines = 2 * 40;
  const run_result few = run_program(few_setup);
  const run_result many = run_program(many_setup);
  expect_ended(few, 0);
  expect_ended(many, 0);
  EXPECT_EQ(2 * 40, std::count(many.out.begin(), many.out.end(), '\n'));
  ASSERT_GT(few.held_memory, 0);
  EXPECT_EQ(few.held_memory, many.held_memory);
}

// No line of a plan is held whole: a check of a million trips, or of lines
// a megabyte long, holds as much memory once it has read them, to the page,
// as one of ten thousand trips.
TEST(PipedRunTest, ACheckHoldsAsMuchMemoryForALongerPlan) {
  if (!held_memory_known()) {
    GTEST_SKIP() << "the program's own memory is not known here";
  }
  const std::vector<std::string> check{"--check", "-c", "2", "1",
                                       "2",       "5",  "10"};
  const std::string end = "Go: 1 2\nReturn: 1\nGo: 10 5\nReturn: 2\nGo: 1 2\n";
  std::string few;
  std::string many;
  // More than a block of input, so that every plan fills the whole block.
  for (int k = 0; k < 5000; ++k) few += "Go: 1 2\nReturn: 2 1\n";
  for (int k = 0; k < 500000; ++k) many += "Go: 1 2\nReturn: 2 1\n";
  const std::string blanks(1 << 20, ' ');
  run_setup short_setup{few + end, check};
  run_setup long_setup{many + end, check};
  run_setup wide_setup{"Go:" + blanks + "1" + blanks + "2\nReturn:" + blanks +
                           "2 1" + blanks + "\n" + few + end,
                       check};
  for (run_setup* setup : {&short_setup, &long_setup, &wide_setup}) {
    setup->hold_when_read = true;
  }
  const run_result short_plan = run_program(short_setup);
  const run_result long_plan = run_program(long_setup);
  const run_result wide_plan = run_program(wide_setup);
  expect_output(short_plan,
                "A whole crossing in 20017: 20000 more than the shortest plan "
                "(17); the greedy plan takes 17.\n",
                0);
  expect_output(long_plan,
                "A whole crossing in 2000017: 2000000 more than the shortest "
                "plan (17); the greedy plan takes 17.\n",
                0);
  expect_output(wide_plan,
                "A whole crossing in 20021: 20004 more than the shortest plan "
                "(17); the greedy plan takes 17.\n",
                0);
  ASSERT_GT(short_plan.held_memory, 0);
  EXPECT_EQ(short_plan.held_memory, long_plan.held_memory);
  EXPECT_EQ(short_plan.held_memory, wide_plan.held_memory);
}

// The system's words for a file that is not there.  A WebAssembly program
// is given no folder, so that it can open nothing at all.
std::string no_such_file_words() {
  return program_is_wasi() ? "Capabilities insufficient"
                           : std::strerror(ENOENT);
}

// A batch through real pipes: CSV, Windows line ends and a refused line,
// and its usage errors; a Windows program writes its own line ends.
TEST(PipedRunTest, Batch) {
  static const char batch_usage[] =
      "' is given with --batch, which reads the groups from standard input";
  static const struct {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--batch"},
       "# capacity, times\r\n2,8,3\r\n\r\n3,4\n",
       0,
       "{\"line\": 2, \"capacity\": 2, \"times\": [8, 3], \"plan\": "
       "\"greedy\", \"trips\": [{\"direction\": \"go\", \"people\": [2, 1], "
       "\"duration\": 8, \"clock\": 8}], \"total\": 8}\n"
       "{\"line\": 4, \"capacity\": 3, \"times\": [4], \"plan\": \"greedy\", "
       "\"trips\": [{\"direction\": \"go\", \"people\": [1], \"duration\": 4, "
       "\"clock\": 4}], \"total\": 4}\n",
       ""},
      {{"--optimal", "--batch", "--format=json"},
       "2 1 -2",
       1,
       "{\"line\": 1, \"error\": \"time 2 of 2 is out of range; it must be "
       "from 0 to 2147483647.\"}\n",
       ""},
      {{"--batch", "-c", "2"},
       "",
       2,
       "",
       usage_error("'2" + std::string(batch_usage))},
      // Under --batch an operand names a file to read.
      {{"--batch", "7"},
       "",
       1,
       "",
       "river_crossing: '7' could not be read: " + no_such_file_words() + "\n"},
      {{"--batch", "--batch"},
       "",
       2,
       "",
       usage_error("option '--batch' is given twice")},
      {{"--format=text", "--batch"},
       "",
       2,
       "",
       usage_error("--batch writes json or csv only, not 'text'")},
      {{"--batch", "--format=svg"},
       "",
       2,
       "",
       usage_error("--batch writes json or csv only, not 'svg'")},
      {{"--batch", "--compare", "--optimal"},
       "",
       2,
       "",
       usage_error("--compare cannot be given with --optimal")},
      {{"--batch", "--format=csv", "--id"},
       "# id,capacity,times\r\ng\"1\",2,8,3\r\n\xc3\xa9,1,4\r\n\xff,2,4\r\n",
       1,
       "line,id,capacity,people,greedy_total,greedy_trips,reason,error\n"
       "2,\"g\"\"1\"\"\",2,2,8,1,,\n"
       "3,\xc3\xa9,1,1,,,\"No solution. Becuase,boat capacity is only one.\","
       "\n4,,,,,,,\"the id is not valid UTF-8.\"\n",
       ""},
      {{"--batch", "--id", "--id"},
       "",
       2,
       "",
       usage_error("option '--id' is given twice")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const run_result result = run_program({c.input, c.args});
    expect_ended(result, c.status);
    EXPECT_EQ(in_program_line_ends(c.out), result.out);
    expect_error_stream(result, c.err);
  }
}

#ifndef _WIN32
// Reads from fd up to and with the next line feed, or "" when the program
// ends or the run's deadline passes first.
std::string read_line_from(int fd) {
  const auto deadline = run_deadline();
  std::string line;
  char c = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    if (read(fd, &c, 1) != 1) return "";
    line += c;
    if (c == '\n') return line;
  }
  return "";
}

// Runs a batch with options, writes each line and reads back the answer
// that comes before it (a CSV header first) while input stays open, and
// checks that nothing more comes once it is closed.
void expect_answers_while_open(const std::vector<std::string>& options,
                               const std::vector<std::string>& lines,
                               const std::vector<std::string>& answers,
                               bool nonblocking = false) {
  int to_program[2];
  int from_program[2];
  ASSERT_EQ(0, pipe(to_program));
  ASSERT_EQ(0, pipe(from_program));
  std::vector<std::string> command = program_command();
  command.insert(command.end(), options.begin(), options.end());
  const pid_t child = fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    dup2(to_program[0], 0);
    dup2(from_program[1], 1);
    if (nonblocking) fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    for (const int fd :
         {to_program[0], to_program[1], from_program[0], from_program[1]}) {
      close(fd);
    }
    exec_command(command);
  }
  close(to_program[0]);
  close(from_program[1]);
  for (size_t k = 0; k < answers.size(); ++k) {
    if (k < lines.size()) {
      // Not before the program has found its input empty, which it answers
      // by waiting.
      if (nonblocking) wait_for_call(child, true, count_calls(child));
      const ssize_t length = static_cast<ssize_t>(lines[k].size());
      ASSERT_EQ(length, write(to_program[1], lines[k].data(), lines[k].size()));
    }
    EXPECT_EQ(in_program_line_ends(answers[k]),
              read_line_from(from_program[0]));
  }
  close(to_program[1]);
  EXPECT_EQ("", read_line_from(from_program[0]));
  close(from_program[0]);
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(1, WEXITSTATUS(status));
}

// A script may keep one batch open and wait for each answer before it
// writes the next line, so every answer must come while input stays open.
TEST(PipedRunTest, BatchAnswersWhileItsInputStaysOpen) {
  expect_answers_while_open(
      {"--batch"}, {"2 8 3\n", "x\n"},
      {"{\"line\": 1, \"capacity\": 2, \"times\": [8, 3], \"plan\": "
       "\"greedy\", \"trips\": [{\"direction\": \"go\", \"people\": [2, 1], "
       "\"duration\": 8, \"clock\": 8}], \"total\": 8}\n",
       "{\"line\": 2, \"error\": \"the capacity of the boat is not a whole "
       "number.\"}\n"});
  // The header comes before the first line is read.
  expect_answers_while_open(
      {"--batch", "--format=csv", "--id"}, {"", "a 2 8 3\n", "b x\n"},
      {"line,id,capacity,people,greedy_total,greedy_trips,reason,error\n",
       "1,a,2,2,8,1,,\n",
       "2,b,,,,,,\"the capacity of the boat is not a whole number.\"\n"});
}

// A descriptor in non-blocking mode says "try again" where a blocking one
// waits: a batch's input with no next line yet, or a full pipe to a slow
// reader.  The program waits there as well, and writes all that it writes
// to a blocking pipe.
TEST(PipedRunTest, WaitsWhereADescriptorSaysTryAgain) {
  if (emulator_writes_notes()) {
    GTEST_SKIP() << "a Windows program's descriptors have no non-blocking "
                    "mode";
  }
  std::vector<std::string> args = {"--format=table", "-c", "2"};
  for (int k = 1; k <= 300; ++k) args.push_back(std::to_string(k));
  const run_result blocking = run_program({"", args});
  run_setup setup{"", args};
  setup.nonblocking = true;
  const run_result result = run_program(setup);
  expect_ended(result, 0);
  EXPECT_LT(65536U, blocking.out.size()) << "more than a pipe holds";
  EXPECT_TRUE(blocking.out == result.out)
      << result.out.size() << " bytes of " << blocking.out.size();
  expect_error_stream(result, "");
  expect_answers_while_open(
      {"--batch", "--format=csv"}, {"", "2 8 3\n", "x\n"},
      {"line,capacity,people,greedy_total,greedy_trips,reason,error\n",
       "1,2,2,8,1,,\n",
       "2,,,,,,\"the capacity of the boat is not a whole number.\"\n"},
      true);
}
#endif

}  // namespace
