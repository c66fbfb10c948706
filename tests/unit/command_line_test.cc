// The command line read in-process: what it asks for, which word a fault is
// about, and how the TIMEs are counted.  What the program then writes is
// checked on the built program (piped_run_test.cc).

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "format/format.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

namespace {

// Runs parse_command_line on short lists of words and compares what comes back with tables of
// expected results. The parse helper puts a program name before the words and flattens the
// command_line into this struct, whose fields the first two tests check row by row. The last two
// tests check the request inside the command_line, which the struct leaves out, and so build their
// own argv, while the test of the defaults passes a fixed one. The tests share no state and can
// run in any order.
struct parsed {
  command what;
  usage_fault fault;
  // Text and not a pointer, so that an empty word and no word stay apart: "--format=" gives ""
  // here, while "--format=json" without a group gives "(null)".
  std::string offending;  // "(null)" for none
  // Held as a bare pointer and not copied here, so the strings handed to parse have to outlive the
  // result. Both callers pass words from a static table.
  const char* capacity;   // null for none
  int32_t time_count;
  // An empty TIME would look the same as none, so this is to be read together with time_count.
  std::string first_time;  // "" for none
};

// The words in args leave out the program name, which is added at index 0.
parsed parse(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"river_crossing"};
  // The loop variable has to be a reference: c_str() of a copy would dangle as soon as its turn of
  // the loop ended.
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  const command_line line =
      parse_command_line(static_cast<int>(argv.size()), argv.data());
  // The local argv array ends with this function, so the offending word and the first time are
  // copied into strings here. times[0] is read only when at least one TIME was counted, and a null
  // offending is replaced, since a std::string cannot be made from a null pointer.
  return parsed{line.what,
                line.fault,
                line.offending != nullptr ? line.offending : "(null)",
                line.capacity,
                line.time_count,
                line.time_count > 0 ? line.times[0] : ""};
}

// Gives count + 2 words, the capacity option first: times(2) is "-c", "3", "1", "2". The first
// TIME is therefore "1" for each count from 1 up.
std::vector<std::string> times(int count) {
  std::vector<std::string> words{"-c", "3"};
  for (int k = 1; k <= count; ++k) words.push_back(std::to_string(k));
  return words;
}

TEST(CommandLineTest, NamesTheOffendingWordOfEachFault) {
  const command refused = command::refused;
  static const struct {
    std::vector<std::string> args;
    command what;
    usage_fault fault;
    const char* offending;
  } cases[] = {
      {{"--opt"}, refused, usage_fault::unknown_option, "--opt"},
      // A long option's value follows an equals sign or stands apart.
      {{"--capacity2", "1", "2", "5", "10"},
       refused,
       usage_fault::unknown_option,
       "--capacity2"},
      {{"--formatjson", "-c2", "1"},
       refused,
       usage_fault::unknown_option,
       "--formatjson"},
      {{"1", "-x", "--y"}, refused, usage_fault::unknown_option, "-x"},
      {{"--optimal", "-c2", "--optimal"},
       refused,
       usage_fault::repeated_option,
       "--optimal"},
      {{"-c2", "1", "--capacity", "3"},
       refused,
       usage_fault::repeated_option,
       "--capacity"},
      {{"--format=table", "--format=json"},
       refused,
       usage_fault::repeated_option,
       "--format=json"},
      {{"1", "--format"}, refused, usage_fault::missing_value, "--format"},
      {{"-c"}, refused, usage_fault::missing_value, "-c"},
      {{"--format", "xml"}, refused, usage_fault::unknown_format, "xml"},
      {{"--format="}, refused, usage_fault::unknown_format, ""},
      {{"x", "y", "-c"}, refused, usage_fault::missing_value, "-c"},
      {{"x", "y"}, refused, usage_fault::times_without_capacity, "x"},
      {{"--", "-c", "2"}, refused, usage_fault::times_without_capacity, "-c"},
      {{"--capacity=07"}, refused, usage_fault::capacity_without_times, "07"},
      {{"--format=json"}, refused, usage_fault::json_without_group, "(null)"},
      {{"--compare", "--optimal", "-c2", "1"},
       refused,
       usage_fault::compare_with_optimal,
       "(null)"},
      {{"--format=svg", "--compare"},
       refused,
       usage_fault::compare_without_group,
       "(null)"},
      {{"--format", "svg"}, refused, usage_fault::svg_without_group, "(null)"},
      {{"--format=csv"}, refused, usage_fault::csv_without_group, "(null)"},
      {{"--batch", "--format", "table"},
       refused,
       usage_fault::batch_format,
       "table"},
      // Only the lines of a batch have ids.
      {{"--id"}, refused, usage_fault::id_without_batch, "(null)"},
      {{"--format=csv", "--id", "-c2", "1"},
       refused,
       usage_fault::id_without_batch,
       "(null)"},
      {{"--id", "--batch", "--id"},
       refused,
       usage_fault::repeated_option,
       "--id"},
      {{"--batch", "--id=yes"},
       refused,
       usage_fault::unknown_option,
       "--id=yes"},
      {{"--explain"}, refused, usage_fault::explain_without_group, "(null)"},
      {{"--explain", "--explain", "--batch"},
       refused,
       usage_fault::repeated_option,
       "--explain"},
      {{"--axis=trips", "-c2", "1"},
       refused,
       usage_fault::axis_without_svg,
       "(null)"},
      {{"--axis", "clock", "--batch"},
       refused,
       usage_fault::axis_without_svg,
       "(null)"},
      {{"--axis=Trips"}, refused, usage_fault::unknown_axis, "Trips"},
      {{"--axis", "trips", "--axis=clock"},
       refused,
       usage_fault::repeated_option,
       "--axis=clock"},
      {{"-c2", "1", "--axis"}, refused, usage_fault::missing_value, "--axis"},
      // A picture's refusal and the plans' come before those of the reasons
      // and the axis.
      {{"--explain", "--format=svg", "--axis=x"},
       refused,
       usage_fault::unknown_axis,
       "x"},
      {{"--explain", "--axis=trips", "--format=svg"},
       refused,
       usage_fault::svg_without_group,
       "(null)"},
      {{"--explain", "--format=csv", "-c2", "1"},
       refused,
       usage_fault::explain_with_csv,
       "(null)"},
      {{"--batch", "--format", "csv", "--explain"},
       refused,
       usage_fault::explain_with_csv,
       "(null)"},
      {{"--compare", "1", "--compare"},
       refused,
       usage_fault::repeated_option,
       "--compare"},
      {{"--compare", "--compare", "-h"},
       refused,
       usage_fault::repeated_option,
       "--compare"},
      // The first of --help, -h and --version wins, unless a fault that one
      // word shows stands before it.
      {{"-h"}, command::help, usage_fault::none, "(null)"},
      {{"x", "-h", "--opt"}, command::help, usage_fault::none, "(null)"},
      {{"--format=json", "--help"}, command::help, usage_fault::none, "(null)"},
      {{"--version", "-h"}, command::version, usage_fault::none, "(null)"},
      {{"--opt", "-h"}, refused, usage_fault::unknown_option, "--opt"},
      {{"--", "-h"}, refused, usage_fault::times_without_capacity, "-h"},
      {{"-hc"}, refused, usage_fault::unknown_option, "-hc"},
      // A check judges one plan for the group on the command line alone;
      // what it does not go with comes before the group's own faults.
      {{"--check", "--batch"},
       refused,
       usage_fault::check_with_batch,
       "(null)"},
      {{"--compare", "-c2", "1", "--check"},
       refused,
       usage_fault::check_with_compare,
       "(null)"},
      {{"--check", "--optimal", "-c2", "1"},
       refused,
       usage_fault::check_with_optimal,
       "(null)"},
      {{"--check", "--explain"},
       refused,
       usage_fault::check_with_explain,
       "(null)"},
      {{"--check", "--format=table", "-c2", "1"},
       refused,
       usage_fault::check_format,
       "table"},
      {{"--format", "csv", "--check"},
       refused,
       usage_fault::check_format,
       "csv"},
      {{"--check"}, refused, usage_fault::check_without_group, "(null)"},
      {{"--check", "--format=svg"},
       refused,
       usage_fault::check_without_group,
       "(null)"},
      {{"--check", "1", "2"},
       refused,
       usage_fault::times_without_capacity,
       "1"},
      {{"--check", "-c2"}, refused, usage_fault::capacity_without_times, "2"},
      {{"--check", "--id", "-c2", "1"},
       refused,
       usage_fault::id_without_batch,
       "(null)"},
      {{"--check", "-c2", "1", "--axis=trips"},
       refused,
       usage_fault::axis_without_svg,
       "(null)"},
      {{"--check", "-c2", "--check"},
       refused,
       usage_fault::repeated_option,
       "--check"},
      {{"--check", "--check", "--help"},
       refused,
       usage_fault::repeated_option,
       "--check"},
      {{"--check", "--batch", "--help"},
       command::help,
       usage_fault::none,
       "(null)"},
      {{"--check", "--format=json", "-c2", "1"},
       command::plan,
       usage_fault::none,
       "(null)"},
      {{"--check", "--format=svg", "--axis=trips", "-c2", "1"},
       command::plan,
       usage_fault::none,
       "(null)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const parsed p = parse(c.args);
    EXPECT_EQ(c.what, p.what);
    EXPECT_EQ(c.fault, p.fault);
    EXPECT_EQ(c.offending, p.offending);
  }
}

// Options stand anywhere among the TIMEs, a minus and digits is a time, and
// every TIME counts, even past the max_people that are kept.
TEST(CommandLineTest, CountsEveryTimeWhereverTheOptionsStand) {
  static const struct {
    std::vector<std::string> args;
    // The capacity as it was written, since the parser does not judge it: "x", "" and "-3" all
    // come back with command::plan. After "-c" the next word is the value even if it looks like an
    // option, so "-c --help 7" has the capacity "--help" and one TIME.
    const char* capacity;
    int32_t time_count;
    // After "--" each word is a TIME, so in the row "--capacity= -- --optimal -c" the first is
    // "--optimal" and the count is 2.
    const char* first_time;
  } cases[] = {
      {{"-c", "2", "1", "2"}, "2", 2, "1"},
      {{"1", "--capacity", "x", "2"}, "x", 2, "1"},
      {{"-5", "--optimal", "-c-3", "-"}, "-3", 2, "-5"},
      {{"--capacity=", "--", "--optimal", "-c"}, "", 2, "--optimal"},
      {{"-c", "--help", "7"}, "--help", 1, "7"},
      {times(max_people), "3", max_people, "1"},
      {times(max_people + 1), "3", max_people + 1, "1"},
      {times(300), "3", 300, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const parsed p = parse(c.args);
    EXPECT_EQ(command::plan, p.what);
    // A failed ASSERT leaves the whole test, so the rows after it are not tried.
    ASSERT_NE(nullptr, p.capacity);
    // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(c.capacity, p.capacity);
    EXPECT_EQ(c.time_count, p.time_count);
    EXPECT_EQ(c.first_time, p.first_time);
  }
}

// With no word at all, or options alone, it is the dialogue as made.
TEST(CommandLineTest, DefaultsToTheGreedyTextDialogue) {
  // One array serves both calls: a count of 1 shows the parser the program name alone, a count of
  // 4 the options too. No null pointer closes the array as it does in main, so the parser has to
  // stop by the count.
  const char* argv[] = {"river_crossing", "--optimal", "--format", "table"};
  const command_line none = parse_command_line(1, argv);
  EXPECT_EQ(command::plan, none.what);
  EXPECT_EQ(plan_mode::greedy, none.request.mode);
  EXPECT_EQ(trip_format::text, none.request.format);
  EXPECT_EQ(nullptr, none.capacity);
  EXPECT_EQ(0, none.time_count);
  EXPECT_EQ(usage_fault::none, none.fault);
  // A table may be asked for without a group, unlike JSON, CSV and SVG, which are refused in that
  // case.
  const command_line options = parse_command_line(4, argv);
  EXPECT_EQ(command::plan, options.what);
  EXPECT_EQ(plan_mode::shortest, options.request.mode);
  EXPECT_EQ(trip_format::table, options.request.format);
  EXPECT_EQ(nullptr, options.capacity);
}

// A batch writes JSON unless it is asked for CSV, and only it takes --id.
TEST(CommandLineTest, ABatchWritesJsonOrCsvWithOrWithoutIds) {
  static const struct {
    std::vector<std::string> args;
    // JSON is expected in the first row though no word asks for it, whereas a line without --batch
    // defaults to text.
    trip_format format;
    bool ids;
  } cases[] = {
      {{"--batch"}, trip_format::json, false},
      {{"--batch", "--format=json", "--id"}, trip_format::json, true},
      {{"--id", "--format=csv", "--compare", "--batch"},
       trip_format::csv,
       true},
      {{"--format", "csv", "--batch"}, trip_format::csv, false},
      {{"--format=csv", "-c", "2", "1"}, trip_format::csv, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<const char*> argv{"river_crossing"};
    for (const std::string& arg : c.args) argv.push_back(arg.c_str());
    const command_line line =
        parse_command_line(static_cast<int>(argv.size()), argv.data());
    // Checked along with the request, because a refused line whose request still held its defaults
    // could otherwise match a row that expects them.
    EXPECT_EQ(command::plan, line.what);
    EXPECT_EQ(c.format, line.request.format);
    EXPECT_EQ(c.ids, line.request.ids);
  }
}

// The reasons and a picture's axis are read in every spelling, and left as
// made where they are not given.
TEST(CommandLineTest, ReadsTheReasonsAndTheAxisAskedFor) {
  static const struct {
    std::vector<std::string> args;
    bool explain;
    // The clock is also the default, so only the rows with trips prove that the value is taken
    // over; the "--axis=clock" row shows that the word is accepted. One row puts --axis before
    // --format svg, so whether an axis has its picture can be settled only after the later words
    // are read.
    time_axis axis;
  } cases[] = {
      {{"-c2", "1"}, false, time_axis::clock},
      {{"--format=svg", "-c2", "1"}, false, time_axis::clock},
      {{"-c2", "1", "--explain"}, true, time_axis::clock},
      {{"--batch", "--explain", "--compare"}, true, time_axis::clock},
      {{"--format=svg", "--axis=trips", "-c2", "1"}, false, time_axis::trips},
      {{"--axis", "trips", "-c2", "1", "--format", "svg", "--explain"},
       true,
       time_axis::trips},
      {{"--axis=clock", "--format=svg", "-c2", "1"}, false, time_axis::clock},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<const char*> argv{"river_crossing"};
    for (const std::string& arg : c.args) argv.push_back(arg.c_str());
    const command_line line =
        parse_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(command::plan, line.what);
    EXPECT_EQ(c.explain, line.request.explain);
    EXPECT_EQ(c.axis, line.request.axis);
  }
}

}  // namespace
