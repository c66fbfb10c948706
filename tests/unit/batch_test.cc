// Many groups in one call, run in-process: the exact answers to lines of
// every kind, each answer against the command line's JSON for the same
// group, the answers handed over before more input is read, and a failed
// output.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/exit_status.h"
#include "app/line_id.h"
#include "app/program.h"
#include "support/in_process_run.h"
#include "support/memory_io.h"

namespace {

using ordered_json = nlohmann::ordered_json;

const char seventeen[] =
    "\"capacity\": 2, \"times\": [1, 2, 5, 10], \"plan\": \"greedy\", "
    "\"trips\": [{\"direction\": \"go\", \"people\": [1, 2], \"duration\": 2, "
    "\"clock\": 2}, {\"direction\": \"return\", \"people\": [1], "
    "\"duration\": 1, \"clock\": 3}, {\"direction\": \"go\", \"people\": [4, "
    "3], \"duration\": 10, \"clock\": 13}, {\"direction\": \"return\", "
    "\"people\": [2], \"duration\": 2, \"clock\": 15}, {\"direction\": "
    "\"go\", \"people\": [1, 2], \"duration\": 2, \"clock\": 17}], \"total\": "
    "17}\n";

// The object for 1 2 5 10 with a boat of 2, whose plans are alike.
std::string planned(int line, const std::string& plan = "greedy") {
  std::string object = "{\"line\": " + std::to_string(line) + ", " + seventeen;
  return object.replace(object.find("greedy"), 6, plan);
}

// The object for 4 5 with a boat of 1.
std::string boat_of_one(int line, const std::string& plan) {
  return "{\"line\": " + std::to_string(line) +
         ", \"capacity\": 1, \"times\": [4, 5], \"plan\": \"" + plan +
         "\", \"trips\": [], \"total\": null, \"reason\": \"No "
         "solution. Becuase,boat capacity is only one.\"}\n";
}

std::string error(int line, const std::string& words) {
  return "{\"line\": " + std::to_string(line) + ", \"error\": \"" + words +
         "\"}\n";
}

// The two objects that refuse a line under --compare, one for each plan.
std::string errors(int line, const std::string& words) {
  std::string both;
  for (const char* plan : {"greedy", "shortest"}) {
    both += "{\"line\": " + std::to_string(line) + ", \"plan\": \"" + plan +
            "\", \"error\": \"" + words + "\"}\n";
  }
  return both;
}

std::string times_past(int count) {
  std::string text = "2";
  for (int k = 1; k <= count; ++k) text += " " + std::to_string(k);
  return text;
}

TEST(BatchTest, AnswersEveryKindOfLine) {
  static const std::string capacity_one = boat_of_one(1, "greedy");
  static const std::string not_whole = "time 2 of 4 is not a whole number.";
  static const std::string no_time = "the line holds a capacity and no TIME.";
  static const struct {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
  } cases[] = {
      {{"--batch"}, "", 0, ""},
      {{"--batch"}, "\n \t\n,,\r\n", 0, ""},
      {{"--batch"}, "2 1 2 5 10\n", 0, planned(1)},
      {{"--batch"}, "2 1 2 5 10", 0, planned(1)},
      {{"--batch", "--format=json"}, "2,1,2,5,10\r\n", 0, planned(1)},
      {{"--batch"}, "\v2\t1 ,2,,5\f10 ,\r", 0, planned(1)},
      {{"--batch"}, "# a note\n\n  # 2 1\n2 1 2 5 10\n", 0, planned(4)},
      {{"--batch"},
       "2 1 2 5 10\r\n\r\n2 1 2 5 10\n",
       0,
       planned(1) + planned(3)},
      // The first fault of a line is its answer, and the next line goes on.
      {{"--batch"},
       "x 1 2 5 10\n2 1 2 5 10\n",
       1,
       error(1, "the capacity of the boat is not a whole number.") +
           planned(2)},
      {{"--batch"}, "2 1 2x 5 10\n", 1, error(1, not_whole)},
      {{"--batch"}, "2 1 + 5 y\n", 1, error(1, not_whole)},
      {{"--batch"}, std::string("2 1 2\0 5 10\n", 12), 1, error(1, not_whole)},
      {{"--batch"},
       "2 1 2 5 1e1\n",
       1,
       error(1, "time 4 of 4 is not a whole number.")},
      {{"--batch"},
       "2 1 2 5 99999999999\n",
       1,
       error(1,
             "time 4 of 4 is out of range; it must be from -2147483648 to "
             "2147483647.")},
      {{"--batch"},
       "2147483648 1 2\n",
       1,
       error(1,
             "the capacity of the boat is out of range; it must be from 2 "
             "to 2147483647.")},
      {{"--batch"},
       "0 1 2\n",
       1,
       error(1,
             "the capacity of the boat is out of range; it must be from 2 "
             "to 2147483647.")},
      // The count is checked before the capacity's range and the times; a
      // capacity alone has words of its own, whatever the capacity is.
      {{"--batch"},
       "0 x\n2\n0" + times_past(1001).substr(1) + "\n0\n1,\n-7 ,\r\n",
       1,
       error(1,
             "the capacity of the boat is out of range; it must be from 2 "
             "to 2147483647.") +
           error(2, no_time) +
           error(3,
                 "the number of people is out of range; it must be from "
                 "1 to 1000.") +
           error(4, no_time) + error(5, no_time) + error(6, no_time)},
      {{"--batch"},
       "x\n2147483648\n",
       1,
       error(1, "the capacity of the boat is not a whole number.") +
           error(2,
                 "the capacity of the boat is out of range; it must be from "
                 "2 to 2147483647.")},
      {{"--batch"},
       times_past(1001) + " x\n" + times_past(1000),
       1,
       error(1,
             "the number of people is out of range; it must be from 1 to "
             "1000.") +
           "{\"line\": 2, \"capacity\": 2, \"times\": [1, 2, 3"},
      // A boat of one checks and echoes its times.
      {{"--batch"}, "1 4 5\n", 0, capacity_one},
      {{"--batch"},
       "1 4 -\n",
       1,
       error(1, "time 2 of 2 is not a whole number.")},
      {{"--batch"},
       "2 3 -1\n",
       0,
       "{\"line\": 1, \"capacity\": 2, \"times\": [3, -1], \"plan\": "
       "\"greedy\", \"trips\": [{\"direction\": \"go\", \"people\": [2, 1], "
       "\"duration\": 3, \"clock\": 3}], \"total\": 3}\n"},
      // Both plans, greedy first, with times checked as the shortest takes
      // them; a boat of one gets an object for each plan.
      {{"--batch", "--compare"},
       "2 1 2 5 10\n1 4 5\n2 3 -1\n",
       1,
       planned(1) + planned(1, "shortest") + boat_of_one(2, "greedy") +
           boat_of_one(2, "shortest") +
           errors(3,
                  "time 2 of 2 is out of range; it must be from 0 to "
                  "2147483647.")},
      // Under --compare a refused line gets as many objects as a planned
      // one, each naming its plan; a skipped line gets none.
      {{"--batch", "--compare"},
       "2 1 x\n# note\n\n2\n2 1 2 5 10\n",
       1,
       errors(1, "time 2 of 2 is not a whole number.") + errors(4, no_time) +
           planned(5) + planned(5, "shortest")},
      {{"--batch", "--optimal"},
       "2 3 -1\n",
       1,
       error(1,
             "time 2 of 2 is out of range; it must be from 0 to "
             "2147483647.")},
      // A TIME may have a name, which the object gives after the times; it
      // ends where its time does, so it holds no separator.
      {{"--batch"},
       "2,Ann=1,Bob=2,Cal=5,Dee=10\n",
       0,
       planned(1).replace(planned(1).find(", \"plan\""), 0,
                          ", \"names\": [\"Ann\", \"Bob\", \"Cal\", "
                          "\"Dee\"]")},
      {{"--batch"},
       "1 O'Neil=4 \"\\<&=5\n",
       0,
       "{\"line\": 1, \"capacity\": 1, \"times\": [4, 5], \"names\": "
       "[\"O'Neil\", \"\\\"\\\\<&\"], \"plan\": \"greedy\", \"trips\": [], "
       "\"total\": null, \"reason\": \"No solution. Becuase,boat capacity is "
       "only one.\"}\n"},
      {{"--batch"},
       "2 Ann Lee=1\n2 Ann=1 Ann=2\n2 Ann=1,#2=3\n2 Ann=1, =2\n"
       "2 \xef\xb7\x90=1 Bob=2\n",
       1,
       error(1, "time 1 of 2 is not a whole number.") +
           error(2, "name 2 of 2 is used twice.") +
           error(3, "name 2 of 2 begins with '#'.") +
           error(4, "name 2 of 2 is empty.") +
           error(5, "name 1 of 2 holds a noncharacter.")},
      {{"--batch"},
       "2 " + std::string(100000, 'n') + "=1\n2 Ann=1\n",
       1,
       error(1, "name 1 of 1 is longer than 32 bytes.") +
           "{\"line\": 2, \"capacity\": 2, \"times\": [1], \"names\": "
           "[\"Ann\"], \"plan\": \"greedy\", \"trips\": [{\"direction\": "
           "\"go\", \"people\": [1], \"duration\": 1, \"clock\": 1}], "
           "\"total\": 1}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + " on " +
                 ::testing::PrintToString(c.input));
    const in_process_result result = run_in_process(c.args, c.input);
    EXPECT_EQ(c.status, result.status);
    EXPECT_EQ("", result.err);
    // An answer cut short is compared up to where it was cut.
    if (c.out.empty() || c.out.back() == '\n') {
      EXPECT_EQ(c.out, result.out);
    } else {
      EXPECT_EQ(c.out, result.out.substr(0, c.out.size()));
    }
  }
}

// The object as answered under --id: the id, as JSON spells it, right after
// the line.
std::string with_id(std::string object, const std::string& id) {
  const size_t after_line = object.find(", ") + 2;
  return object.insert(after_line, "\"id\": " + id + ", ");
}

// The object of 1 2 5 10 given as Ann, Bob, Cal and Dee: the names right
// after the times.
std::string with_names(std::string object) {
  return object.insert(object.find(", \"plan\""),
                       ", \"names\": [\"Ann\", \"Bob\", \"Cal\", \"Dee\"]");
}

const char csv_header[] =
    "line,capacity,people,greedy_total,greedy_trips,reason,error\n";
const char csv_compare_header[] =
    "line,capacity,people,greedy_total,greedy_trips,shortest_total,"
    "shortest_trips,reason,error\n";
const char csv_id_header[] =
    "line,id,capacity,people,greedy_total,greedy_trips,reason,error\n";
const char csv_reason[] = "\"No solution. Becuase,boat capacity is only one.\"";

// A row sums a group up with no trip; a refused line leaves empty what was
// not read of it, and its error is quoted.
TEST(BatchTest, SumsEachLineUpInOneCsvRow) {
  static const std::string capacity_range =
      "\"the capacity of the boat is out of range; it must be from 2 to "
      "2147483647.\"";
  static const std::string csv = "--format=csv";
  static const struct {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
  } cases[] = {
      {{"--batch", csv}, "", 0, csv_header},
      {{"--batch", csv}, "# note\n\n", 0, csv_header},
      {{"--batch", csv},
       "# capacity,times\r\n2,1,2,5,10\r\n3 1 2 11 13 16",
       0,
       std::string(csv_header) + "2,2,4,17,5,,\n3,3,5,28,3,,\n"},
      {{"--batch", csv},
       "1 4 5\n",
       0,
       std::string(csv_header) + "1,1,2,,," + csv_reason + ",\n"},
      // The capacity is written where it is a number, even out of range,
      // and the number of TIMEs where they were counted to the end.
      {{"--batch", csv},
       "x 1 2\n99999999999 1\n0 1 2\n2\n" + times_past(1001) + "\n" +
           times_past(1000) + " x\n2 1 x\n1 4 x\n",
       1,
       std::string(csv_header) +
           "1,,,,,,\"the capacity of the boat is not a whole number.\"\n"
           "2,,,,,," +
           capacity_range + "\n3,0,2,,,," + capacity_range +
           "\n4,2,0,,,,\"the line holds a capacity and no TIME.\"\n"
           "5,2,,,,,\"the number of people is out of range; it must be "
           "from 1 to 1000.\"\n"
           "6,2,,,,,\"the number of people is out of range; it must be "
           "from 1 to 1000.\"\n"
           "7,2,2,,,,\"time 2 of 2 is not a whole number.\"\n"
           "8,1,2,,,,\"time 2 of 2 is not a whole number.\"\n"},
      {{"--batch", csv, "--optimal"},
       "3 1 2 11 13 16\n2 3 -1\n",
       1,
       "line,capacity,people,shortest_total,shortest_trips,reason,error\n"
       "1,3,5,23,5,,\n"
       "2,2,2,,,,\"time 2 of 2 is out of range; it must be from 0 to "
       "2147483647.\"\n"},
      {{"--compare", "--batch", csv},
       "2 1 2 5 10\n3 1 2 11 13 16\n1 4 5\n2 3 -1\n",
       1,
       std::string(csv_compare_header) +
           "1,2,4,17,5,17,5,,\n2,3,5,28,3,23,5,,\n3,1,2,,,,," + csv_reason +
           ",\n4,2,2,,,,,,\"time 2 of 2 is out of range; it must be from 0 "
           "to 2147483647.\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + " on " +
                 ::testing::PrintToString(c.input));
    const in_process_result result = run_in_process(c.args, c.input);
    EXPECT_EQ(c.status, result.status);
    EXPECT_EQ(c.out, result.out);
    EXPECT_EQ("", result.err);
  }
}

// Under --id the first field of a line is its id, which every answer gives
// right after the line: JSON escapes it, CSV quotes it where it must.  An
// id is checked before the capacity, and a line refused for its id still
// says which line it was.
TEST(BatchTest, RepeatsEachLinesIdInItsAnswers) {
  static const std::string longest(max_id_bytes, 'k');
  static const std::string not_utf8 = "the id is not valid UTF-8.";
  static const std::string alone = "the line holds an id and no capacity.";
  static const std::string csv = "--format=csv";
  static const struct {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
  } cases[] = {
      {{"--batch", "--id"},
       "g1 2 1 2 5 10\n",
       0,
       with_id(planned(1), "\"g1\"")},
      {{"--batch", "--id"},
       "# g0 2 1\n\"a\"\\,2,1,2,5,10\r\n" + longest + " 1 4 5\n",
       0,
       with_id(planned(2), "\"\\\"a\\\"\\\\\"") +
           with_id(boat_of_one(3, "greedy"), "\"" + longest + "\"")},
      // The first field is the id whatever it looks like.
      {{"--batch", "--id"},
       "2 1 4 5\n",
       0,
       with_id(boat_of_one(1, "greedy"), "\"2\"")},
      {{"--batch", "--id"},
       "\xc3\xa9t\xc3\xa9 2 1 x\n",
       1,
       with_id(error(1, "time 2 of 2 is not a whole number."),
               "\"\xc3\xa9t\xc3\xa9\"")},
      {{"--batch", "--id"},
       "\xff x\n" + longest +
           "k 2 1\na\x01 2 1\nk\nk ,\r\n,2,1,2,5,10\n"
           " \t,k 2 1\n",
       1,
       with_id(error(1, not_utf8), "null") +
           with_id(error(2, "the id is longer than 64 bytes."), "null") +
           with_id(error(3, "the id holds a control character."), "null") +
           with_id(error(4, alone), "\"k\"") +
           with_id(error(5, alone), "\"k\"") +
           with_id(error(6, "the id is empty."), "null") +
           with_id(error(7, "the id is empty."), "null")},
      // A line of separators only, or of a comment after them, is skipped
      // as ever, comma first or not.
      {{"--batch", "--id"},
       ",,\r\n , # note\n,2,1,2,5,10\n",
       1,
       with_id(error(3, "the id is empty."), "null")},
      // Without ids, separators before the capacity are spacing as ever.
      {{"--batch"}, ",2,1,2,5,10\n", 0, planned(1)},
      {{"--batch", "--id", "--compare"},
       "\xff 2 1\n",
       1,
       "{\"line\": 1, \"id\": null, \"plan\": \"greedy\", \"error\": \"" +
           not_utf8 +
           "\"}\n{\"line\": 1, \"id\": null, \"plan\": \"shortest\", "
           "\"error\": \"" +
           not_utf8 + "\"}\n"},
      {{"--batch", "--id", csv}, "", 0, csv_id_header},
      // The id comes before the capacity and the named TIMEs, even an id
      // that holds '='; JSON names the people after the times, and a row
      // names nobody.
      {{"--batch", "--id"},
       "k=1 2 Ann=1 Bob=2 Cal=5 Dee=10\n",
       0,
       with_id(with_names(planned(1)), "\"k=1\"")},
      {{"--batch", "--id", "--compare"},
       "k,2,Ann=1,Bob=2,Cal=5,Dee=10\nj 2 Ann=1 2\n",
       1,
       with_id(with_names(planned(1)), "\"k\"") +
           with_id(with_names(planned(1, "shortest")), "\"k\"") +
           "{\"line\": 2, \"id\": \"j\", \"plan\": \"greedy\", \"error\": "
           "\"time 2 of 2 has no name, but time 1 has one.\"}\n"
           "{\"line\": 2, \"id\": \"j\", \"plan\": \"shortest\", \"error\": "
           "\"time 2 of 2 has no name, but time 1 has one.\"}\n"},
      {{"--batch", "--id", csv},
       "k=1 2 Ann=1 Bob=2 Cal=5 Dee=10\nj 2 Ann=1 Ann=2\n"
       "\xef\xbf\xbe 2 Ann=1 \xef\xbf\xbe=2\n",
       1,
       std::string(csv_id_header) +
           "1,k=1,2,4,17,5,,\n2,j,2,2,,,,\"name 2 of 2 is used twice.\"\n"
           "3,\xef\xbf\xbe,2,2,,,,\"name 2 of 2 holds a noncharacter.\"\n"},
      {{"--batch", csv, "--id"},
       "\"a\"\\,2,1,2,5,10\r\n\xc3\xa9 1 4 5\n\xff x 1\nk\nk 0 1\n,2,1,2\n",
       1,
       std::string(csv_id_header) + "1,\"\"\"a\"\"\\\",2,4,17,5,,\n" +
           "2,\xc3\xa9,1,2,,," + csv_reason + ",\n3,,,,,,,\"" + not_utf8 +
           "\"\n4,k,,,,,,\"" + alone +
           "\"\n5,k,0,1,,,,\"the capacity of the boat is out of range; it "
           "must be from 2 to 2147483647.\"\n6,,,,,,,\"the id is empty.\"\n"},
  };
  // In blocks of one byte too, so that an id comes over many reads.
  for (const auto& c : cases) {
    for (const size_t block : {size_t{1}, size_t{4096}}) {
      SCOPED_TRACE(::testing::PrintToString(c.args) + " on " +
                   ::testing::PrintToString(c.input) + " in blocks of " +
                   std::to_string(block));
      memory_source in(c.input, block);
      const in_process_result result = run_in_process(c.args, &in);
      EXPECT_EQ(c.status, result.status);
      EXPECT_EQ(c.out, result.out);
      EXPECT_EQ("", result.err);
    }
  }
}

// A spreadsheet's "CSV UTF-8" begins with a byte order mark, which is
// passed however the reads cut it; anywhere else, or cut short, it is a
// byte like any other.
TEST(BatchTest, PassesAByteOrderMarkAtTheStartAlone) {
  static const std::string mark = "\xef\xbb\xbf";
  static const std::string not_whole =
      "the capacity of the boat is not a whole number.";
  static const struct {
    std::string input;
    int status;
    std::string out;
  } cases[] = {
      {mark + "# capacity,times\r\n2,1,2,5,10\r\n", 0, planned(2)},
      {mark + "2 1 2 5 10\n", 0, planned(1)},
      {mark, 0, ""},
      {mark + "\n" + mark + "2 1 2 5 10\n", 1, error(2, not_whole)},
      {"2 1 2 5 10\n" + mark + "2 1 2 5 10\n", 1,
       planned(1) + error(2, not_whole)},
      {mark + mark + "2 1 2 5 10\n", 1, error(1, not_whole)},
      {" " + mark + "2 1 2 5 10\n", 1, error(1, not_whole)},
      {"\xef\xbb"
       "2 1 2 5 10\n",
       1, error(1, not_whole)},
      {"\xef"
       "2 1 2 5 10\n",
       1, error(1, not_whole)},
      {"\xef\xbb", 1, error(1, not_whole)},
      {"2 1 2 5 10 " + mark + "\n", 1,
       error(1, "time 5 of 5 is not a whole number.")},
  };
  static const size_t blocks[] = {1, 2, 4096};
  for (const auto& c : cases) {
    for (const size_t block : blocks) {
      SCOPED_TRACE(::testing::PrintToString(c.input) + " in blocks of " +
                   std::to_string(block));
      memory_source in(c.input, block);
      const in_process_result result = run_in_process({"--batch"}, &in);
      EXPECT_EQ(c.status, result.status);
      EXPECT_EQ(c.out, result.out);
      EXPECT_EQ("", result.err);
    }
  }
}

// Mostly numbers, now and then a word that is none; never one that the
// command line would take for an option.
std::string random_word(std::mt19937* rng) {
  static const char* const odd[] = {"x",           "+",    "1.5",
                                    "7-",          "+-3",  "99999999999",
                                    "-2147483649", "0x10", "2147483647"};
  if ((*rng)() % 40 == 0) return odd[(*rng)() % 9];
  return std::to_string(std::uniform_int_distribution<int32_t>(-5, 60)(*rng));
}

// The name of the k-th time of a named line, and "=": mostly one of its
// own, now and then one that the rules refuse, one used before, or none.
std::string random_name(std::mt19937* rng, size_t k) {
  static const char* const odd[] = {
      "", "=", "#x=", "\xff=", "Ann=", "a=b=", "\"<&>=", "O'Neil="};
  static const char* const endings[] = {"", "\xc3\xa9", "\xc3\xab", "'"};
  if ((*rng)() % 80 == 0) return odd[(*rng)() % 8];
  return "p" + std::to_string(k) + endings[(*rng)() % 4] + "=";
}
std::string random_separator(std::mt19937* rng) {
  static const char* const separators[] = {" ", ",", "\t", " ,", ",,", "\r"};
  return separators[(*rng)() % 6];
}

struct batch_line {
  std::vector<std::string> words;  // the capacity, then the times
  int number;                      // in the input, from 1
};

std::vector<batch_line> random_batch(std::mt19937* rng, std::string* text) {
  std::vector<batch_line> lines;
  for (int number = 1; number <= 300; ++number) {
    if ((*rng)() % 10 == 0) {
      *text += (*rng)() % 2 ? "# note\n" : " ,\r\n";
      continue;
    }
    batch_line line{{std::to_string((*rng)() % 8)}, number};
    const size_t count = std::uniform_int_distribution<size_t>(1, 52)(*rng);
    const bool named = (*rng)() % 4 == 0;
    while (line.words.size() <= count) {
      const size_t k = line.words.size();
      line.words.push_back((named ? random_name(rng, k) : "") +
                           random_word(rng));
    }
    for (const std::string& word : line.words) {
      *text += word + random_separator(rng);
    }
    *text += (*rng)() % 5 ? "\n" : "\r\n";
    lines.push_back(line);
  }
  return lines;
}

// What the command line answers for the same group, as the batch's object.
ordered_json command_line_answer(const batch_line& line, bool optimal) {
  std::vector<std::string> args{"--format=json", "--capacity=" + line.words[0]};
  if (optimal) args.push_back("--optimal");
  args.insert(args.end(), line.words.begin() + 1, line.words.end());
  const in_process_result result = run_in_process(args, "");
  ordered_json answer = {{"line", line.number}};
  if (result.status == exit_ok) {
    const ordered_json object = ordered_json::parse(result.out);
    for (const auto& member : object.items()) {
      answer[member.key()] = member.value();
    }
  } else {
    EXPECT_EQ(exit_refused, result.status) << result.err;
    const std::string prefix = "river_crossing: ";
    EXPECT_EQ(prefix, result.err.substr(0, prefix.size()));
    answer["error"] =
        result.err.substr(prefix.size(), result.err.size() - prefix.size() - 1);
  }
  return answer;
}

TEST(BatchTest, EachObjectIsTheCommandLinesWithItsLine) {
  for (const bool optimal : {false, true}) {
    SCOPED_TRACE(optimal ? "--optimal" : "greedy");
    std::mt19937 rng(optimal ? 19 : 91);
    std::string text;
    const std::vector<batch_line> lines = random_batch(&rng, &text);
    std::vector<std::string> args{"--batch"};
    if (optimal) args.push_back("--optimal");
    const in_process_result result = run_in_process(args, text);
    size_t at = 0;
    bool any_refused = false;
    for (const batch_line& line : lines) {
      const size_t end = result.out.find('\n', at);
      ASSERT_NE(std::string::npos, end) << "no answer for line " << line.number;
      const ordered_json expected = command_line_answer(line, optimal);
      EXPECT_EQ(expected, ordered_json::parse(result.out.substr(at, end - at)));
      any_refused = any_refused || expected.contains("error");
      at = end + 1;
    }
    EXPECT_EQ(result.out.size(), at);
    EXPECT_EQ(any_refused ? exit_refused : exit_ok, result.status);
  }
}

// However the input comes in pieces, the answers are those of one read:
// tokens then end at every place in a block, and cross from one to the next.
TEST(BatchTest, AnswersAlikeHoweverTheInputIsCutIntoReads) {
  std::mt19937 rng(7);
  std::string text;
  random_batch(&rng, &text);
  const in_process_result whole = run_in_process({"--batch"}, text);
  for (const size_t block :
       {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{8}, size_t{13}}) {
    SCOPED_TRACE("reads of " + std::to_string(block) + " bytes");
    memory_source in(text, block);
    const in_process_result cut = run_in_process({"--batch"}, &in);
    EXPECT_EQ(whole.status, cut.status);
    EXPECT_EQ(whole.out, cut.out);
  }
}

// The largest group's names and ids are read as the command line takes its
// words, however the reads cut them: names of the most bytes, one byte too
// many at the last place, and the last name repeating the one before.
TEST(BatchTest, ReadsTheLargestNamedGroupWithItsIdHoweverCut) {
  const struct {
    const char* id;
    const char* last_name;  // the 1000th person's, or null for its own
    const char* error;      // the refusal, or null for a plan
  } cases[] = {{"g1", nullptr, nullptr},
               {"\xc3\xa9=1", "p999nnnnnnnnnnnnnnnnnnnnnnnnnnnn",
                "name 1000 of 1000 is used twice."},
               {"k", "p1000nnnnnnnnnnnnnnnnnnnnnnnnnnnn",
                "name 1000 of 1000 is longer than 32 bytes."}};
  std::string text;
  std::vector<ordered_json> expected;
  int number = 0;
  for (const auto& c : cases) {
    batch_line line{{"3"}, ++number};
    for (int k = 1; k <= 1000; ++k) {
      std::string name = "p" + std::to_string(k);
      name += std::string(32 - name.size(), 'n');
      if (k == 1000 && c.last_name != nullptr) name = c.last_name;
      line.words.push_back(name + "=" + std::to_string(k * 7919 % 100003));
    }
    text += c.id;
    for (const std::string& word : line.words) {
      text += (number % 2 ? " " : ",") + word;
    }
    text += "\n";
    ordered_json answer;
    answer["line"] = number;
    answer["id"] = c.id;
    const ordered_json planned_alone = command_line_answer(line, false);
    for (const auto& member : planned_alone.items()) {
      if (member.key() != "line") answer[member.key()] = member.value();
    }
    if (c.error != nullptr) {
      EXPECT_EQ(c.error, answer.value("error", ""));
    } else {
      EXPECT_EQ(1000u, answer.at("names").size());
    }
    expected.push_back(answer);
  }
  for (const size_t block : {size_t{1}, size_t{7}, size_t{4096}}) {
    SCOPED_TRACE("reads of " + std::to_string(block) + " bytes");
    memory_source in(text, block);
    const in_process_result result = run_in_process({"--batch", "--id"}, &in);
    EXPECT_EQ(exit_refused, result.status);
    std::vector<ordered_json> answers;
    size_t at = 0;
    for (size_t end; (end = result.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
      answers.push_back(ordered_json::parse(result.out.substr(at, end - at)));
    }
    EXPECT_EQ(expected, answers);
  }
}

// Notes, at every read after the first, what had been handed over by then.
class watching_source final : public byte_source {
 public:
  watching_source(std::vector<std::string> pieces, const memory_sink* sink)
      : pieces_(std::move(pieces)), sink_(sink) {}
  int32_t read_some(char* data, int32_t size, int*) override {
    seen.push_back(sink_->taken);
    if (next_ == pieces_.size()) return 0;
    const std::string& piece = pieces_[next_++];
    EXPECT_LE(piece.size(), static_cast<size_t>(size));
    piece.copy(data, piece.size());
    return static_cast<int32_t>(piece.size());
  }

  std::vector<std::string> seen;

 private:
  std::vector<std::string> pieces_;
  size_t next_ = 0;
  const memory_sink* sink_;
};

// A script that keeps the program open writes a line and waits for its
// answer, so each answer must be out before the next read, even a line
// that arrives in pieces.
TEST(BatchTest, HandsOverEveryAnswerBeforeReadingOn) {
  const std::string first = planned(1);
  const std::string second = first + error(2,
                                           "the capacity of the boat is "
                                           "not a whole number.");
  // A CSV reader gets the header before the program waits for a line.
  const std::string header = csv_id_header;
  const std::string row = header + "1,a,2,4,17,5,,\n";
  const std::string rows =
      row + "2,b,,,,,,\"the capacity of the boat is not a whole number.\"\n";
  static const struct {
    std::vector<const char*> argv;
    std::vector<std::string> pieces;
    std::vector<std::string> seen;
  } cases[] = {
      {{"river_crossing", "--batch"},
       {"2 1 2 5 10\n", "x\n2 1 2", " 5 10\n"},
       {"", first, second, second + planned(3)}},
      {{"river_crossing", "--batch", "--format=csv", "--id"},
       {"a 2 1 2 5 10\n", "b x\nc 2 1 2", " 5 10\n"},
       {header, row, rows, rows + "3,c,2,4,17,5,,\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.argv));
    memory_sink out;
    memory_sink err;
    watching_source in(c.pieces, &out);
    EXPECT_EQ(exit_refused,
              run_program(static_cast<int>(c.argv.size()), c.argv.data(),
                          program_io{&in, &out, &err, {no_key, nullptr}}));
    EXPECT_EQ(c.seen, in.seen);
  }
}

// Takes the first block and fails every write after it.
class failing_sink final : public byte_sink {
 public:
  int32_t write_some(const char*, int32_t size, int* error) override {
    if (writes++ == 0) return size;
    *error = ENOSPC;
    return -1;
  }
  int writes = 0;
};

// A failed output ends the batch at once, however much input is left.
TEST(BatchTest, StopsWhenTheOutputFails) {
  std::string text;
  for (int k = 0; k < 2000; ++k) text += "2 1 2 5 10\n";
  for (const char* format : {"--format=json", "--format=csv"}) {
    SCOPED_TRACE(format);
    memory_source in(text);
    failing_sink out;
    memory_sink err;
    const char* argv[] = {"river_crossing", "--batch", format};
    EXPECT_EQ(
        exit_write_failed,
        run_program(3, argv, program_io{&in, &out, &err, {no_key, nullptr}}));
    EXPECT_EQ(2, out.writes);
    EXPECT_EQ(
        "river_crossing: write error: " + std::string(strerror(ENOSPC)) + "\n",
        err.taken);
    EXPECT_LT(in.reads, 10);
  }
}

// Fails its second read with the system's reason.
class failing_source final : public byte_source {
 public:
  explicit failing_source(int error) : error_(error) {}
  int32_t read_some(char* data, int32_t size, int* error) override {
    if (reads_++ > 0) {
      *error = error_;
      return -1;
    }
    const std::string text = "2 1 2 5 10\n2 1 2 5 1";
    EXPECT_LE(text.size(), static_cast<size_t>(size));
    return static_cast<int32_t>(text.copy(data, text.size()));
  }

 private:
  int error_;
  int reads_ = 0;
};

// A failed read is not the end of the input: the line it cut short goes
// unanswered, and the batch says why it stopped.
TEST(BatchTest, SaysWhenTheInputCannotBeRead) {
  for (const int error : {EIO, EISDIR}) {
    SCOPED_TRACE(strerror(error));
    failing_source in(error);
    const in_process_result result = run_in_process({"--batch"}, &in);
    EXPECT_EQ(exit_refused, result.status);
    EXPECT_EQ(planned(1), result.out);
    EXPECT_EQ("river_crossing: the input could not be read: " +
                  std::string(strerror(error)) + "\n",
              result.err);
  }
}

// Writes each file of the table beside the test, under a name that no
// other test uses, and removes them when it ends.
class written_files {
 public:
  written_files(const std::string& prefix,
                const std::vector<std::pair<std::string, std::string>>& files)
      : prefix_(prefix) {
    for (const auto& file : files) {
      names_.push_back(prefix + file.first);
      std::ofstream(names_.back(), std::ios::binary) << file.second;
    }
  }
  written_files(const written_files&) = delete;
  written_files& operator=(const written_files&) = delete;
  ~written_files() {
    for (const std::string& name : names_) std::remove(name.c_str());
  }

 private:
  std::string prefix_;
  std::vector<std::string> names_;
};

// The files named after --batch are one input in their order, lines
// numbered through, each file with its own byte order mark and its last
// line ending at its end; "-" is standard input, and after "--" every word
// names a file.  A file that cannot be opened is named on the error
// stream, and the batch goes on without it and ends with status 1.
TEST(BatchTest, ReadsTheFilesNamedInTheirOrderAsOneInput) {
  const std::string p = "batch_files_test_";
  const written_files files(p, {{"a", "2 1 2 5 10\n2 1 2 5 10"},
                                {"b", "\xef\xbb\xbf# a note\n2 1 2 5 10\n"},
                                {"c", ""},
                                {"-5", "2,1,2,5,10\r\n"},
                                {"d", "1 4 5\n"}});
  const std::string missing =
      "river_crossing: '" + p +
      "none' could not be read: " + std::string(strerror(ENOENT)) + "\n";
  const std::string p5 = p + "-5";
  const std::string not_whole =
      "the capacity of the boat is not a whole number.";
  // clang-format off
  static const std::string csv_head =
      "line,capacity,people,greedy_total,greedy_trips,reason,error\n";
  const struct {
    std::vector<std::string> args;
    std::string in;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--batch", p + "a", p + "b"}, "", 0, planned(1) + planned(2) + planned(4), ""},
      {{p + "b", "--batch", p + "a"}, "", 0, planned(2) + planned(3) + planned(4), ""},
      {{"--batch", p + "a", "-", p + "c", p + "a"}, "2 1 2 5 10\nx\n", 1,
       planned(1) + planned(2) + planned(3) + error(4, not_whole) + planned(5) + planned(6), ""},
      {{"--batch", "-", p + "a"}, "\xef\xbb\xbf" "2 1 2 5 10", 0, planned(1) + planned(2) + planned(3), ""},
      {{"--batch", p + "none", p + "a"}, "", 1, planned(1) + planned(2), missing},
      {{"--batch", p + "a", p + "none"}, "", 1, planned(1) + planned(2), missing},
      {{"--batch", p + "c"}, "2 1 2 5 10\n", 0, "", ""},
      {{"--batch", "--", p5, "-"}, "2 1 2 5 10\n", 0, planned(1) + planned(2), ""},
      {{"--batch", p + "d", "--compare", p + "a"}, "", 0,
       boat_of_one(1, "greedy") + boat_of_one(1, "shortest") + planned(2) + planned(2, "shortest") +
           planned(3) + planned(3, "shortest"), ""},
      {{"--batch", "--format=csv", p + "a", p + "none", p + "d"}, "", 1,
       csv_head + "1,2,4,17,5,,\n2,2,4,17,5,,\n3,1,2,,,\"No solution. Becuase,boat capacity is only one.\",\n", missing},
      {{"--batch"}, "2 1 2 5 10\n", 0, planned(1), ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const in_process_result r = run_in_process(c.args, c.in);
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ(c.err, r.err);
  }
}

}  // namespace
