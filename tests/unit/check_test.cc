// The check of a plan read from standard input (--check), run in-process:
// the words of every fault, hostile input, and the verdicts of whole plans
// and of plans with one fault put in, against a replay of the rules on
// banks kept as sets (plan_replay.h).

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "support/exhaustive_search.h"
#include "support/memory_io.h"
#include "support/plan_replay.h"

namespace {

using json = nlohmann::json;

// Runs the whole program in-process on a plan held in memory, then compares the exit status, the
// output and the error text with what is expected. Fixed tables pin the exact words for faults,
// group errors, hostile input and whole crossings. Random tests take a plan the program printed,
// split it into trips, alter it and write it out again, and then hold the program's JSON and text
// verdicts to those of an independent replay. The last tests feed printed plans straight back to
// the check and compare its picture with the one that --compare draws. Random draws come from
// fixed seeds, so an added or moved draw changes the plans that follow it.
struct run_result {
  int status;
  std::string out;
  std::string err;
};

run_result run(const std::vector<std::string>& args,
               const std::string& input = "") {
  // The pointers borrow from args, which outlives the call to run_program, so nothing is copied.
  // The program's name takes the first place, as in a real argv.
  std::vector<const char*> argv{"river_crossing"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  memory_source in(input);
  memory_sink out;
  memory_sink err;
  const int status =
      run_program(static_cast<int>(argv.size()), argv.data(),
                  program_io{&in, &out, &err, {no_key, nullptr}});
  return run_result{status, out.taken, err.taken};
}

// The group's words on the command line: NAME=TIME where it has names.
std::vector<std::string> group_args(const replay_group& g) {
  // The "--" ends the options, so anything that should act as an option has to go in front of
  // these words. Callers therefore insert at the start of the list or append the group last.
  std::vector<std::string> args{"-c", std::to_string(g.capacity), "--"};
  for (size_t k = 0; k < g.times.size(); ++k) {
    const std::string time = std::to_string(g.times[k]);
    args.push_back(g.names.empty() ? time : g.names[k] + "=" + time);
  }
  return args;
}

// Checks plan for the group g. A null format leaves out the --format option and so gives the plain
// text verdict, while "json" and "svg" choose the other two.
run_result check(const replay_group& g, const std::string& plan,
                 const char* format = nullptr) {
  std::vector<std::string> args{"--check"};
  if (format != nullptr) args.push_back(std::string("--format=") + format);
  for (const std::string& word : group_args(g)) args.push_back(word);
  return run(args, plan);
}

// Without names, a person is called by their time in the plan and on the command line, so the
// plans for this group are written in numbers.
const replay_group four{2, {1, 2, 5, 10}, {}};
const replay_group named{2, {1, 2, 5, 10}, {"Ann", "Bob", "Cy", "Di"}};
// The two-byte letter and the apostrophe are there for the fault words, which print them as
// \xc3\xab and \' rather than as they stand.
const replay_group accented{2, {1, 2, 5}, {"Ann", "Jos\xc3\xab", "O'Neil"}};
// The blanks before the line ends and the "10 5" out of order are deliberate, since both must be
// accepted. Each trip takes as long as its slowest person: 2 + 1 + 10 + 2 + 2 = 17.
const char whole[] =
    "Go: 1 2 \nReturn: 1\nGo: 10 5 \nReturn: 2\nGo: 1 2 \n\n"
    "Minimum time required: 17\n";

// clang-format off
// Each fault's words and its place, with names and with times.
const struct fault_case {
  // A pointer to one of the groups above, so a row says whether its people go by name or by time.
  const replay_group* group;
  // Some rows hold two faults to fix which is told. "Go: Zoe Ann Bob" has a stranger and one
  // person too many for a boat of 2, and the answer is too_many, because the number aboard is
  // judged before the words are.
  const char* plan;
  const char* fault;
  const char* trip;  // as JSON has it
  const char* line;
  // The message without the program's name in front. A double backslash here is a single one in
  // the real message, where bytes outside plain ASCII are spelled out as escapes.
  const char* words;
} fault_cases[] = {
  {&four, "Go: 1 2\nGo 1\n", "not_a_trip", "null", "2", "line 2 is neither a trip nor the total."},
  {&four, "Go: 1 2\n\n  Return: 1\n", "not_a_trip", "null", "3", "line 3 is neither a trip nor the total."},
  {&four, "Go:1 2\n", "not_a_trip", "null", "1", "line 1 is neither a trip nor the total."},
  {&four, "Minimum time required: 17 18\n", "not_a_trip", "null", "1", "line 1 is neither a trip nor the total."},
  {&four, "Go: 1 2\nReturn: 1\nGo: 5 10\nReturn: 2\nGo: 1 2\nGo: 1\n", "after_all_across", "6", "6", "trip 6, line 6: everybody is across already."},
  {&four, "Go: 1 2\nReturn: 1\nGo: 5 10\nReturn: 2\nGo: 1 2\nMinimum time required: 17\nReturn: 1\n", "after_all_across", "6", "7", "trip 6, line 7: everybody is across already."},
  {&named, "\nReturn: Ann\n", "starts_with_return", "1", "2", "trip 1, line 2: the first trip must go to the far bank."},
  {&named, "Go: Ann Bob\nGo: Cy\n", "same_way", "2", "2", "trip 2, line 2: the boat is on the far bank, so this trip must return."},
  {&named, "Go: Ann Bob\nReturn: Ann\nReturn: Bob\n", "same_way", "3", "3", "trip 3, line 3: the boat is on the start bank, so this trip must go."},
  {&named, "Go: Ann Bob\nReturn:\n", "nobody_aboard", "2", "2", "trip 2, line 2: nobody is aboard."},
  {&four, "Go:  \t \n", "nobody_aboard", "1", "1", "trip 1, line 1: nobody is aboard."},
  {&named, "Go: Ann Bob Cy\n", "too_many", "1", "1", "trip 1, line 1: 3 are aboard, but the boat holds 2."},
  {&named, "Go: Zoe Ann Bob\n", "too_many", "1", "1", "trip 1, line 1: 3 are aboard, but the boat holds 2."},
  {&named, "Go: Ann Zoe\n", "not_in_group", "1", "1", "trip 1, line 1: 'Zoe' is not in the group."},
  {&named, "Go: Ann ann\n", "not_in_group", "1", "1", "trip 1, line 1: 'ann' is not in the group."},
  {&four, "Go: Ann 3\n", "not_in_group", "1", "1", "trip 1, line 1: 'Ann' is not in the group."},
  {&named, "Go: Ann Bob\nReturn: Ann\nGo: Bob O'Neil\n", "not_in_group", "3", "3", "trip 3, line 3: 'O\\'Neil' is not in the group."},
  {&named, "Go: Ann Bob\nReturn: Cy\n", "not_on_bank", "2", "2", "trip 2, line 2: 'Cy' is on the start bank, not where the boat is."},
  {&named, "Go: Ann Bob\nReturn: Ann\nGo: Bob Cy\n", "not_on_bank", "3", "3", "trip 3, line 3: 'Bob' is on the far bank, not where the boat is."},
  {&named, "Go: Ann Ann\n", "not_on_bank", "1", "1", "trip 1, line 1: 'Ann' is aboard already."},
  {&four, "Go: 01 2\nReturn: 2\nGo: 2 0002\n", "not_on_bank", "3", "3", "trip 3, line 3: '0002' is aboard already."},
  {&named, "Go: Cy Ann Ghost\n", "too_many", "1", "1", "trip 1, line 1: 3 are aboard, but the boat holds 2."},
  {&named, "Go: Ann Bob\nReturn: Ann\nGo: Cy Di\n", "left_behind", "null", "null", "the plan ends with Ann on the start bank."},
  {&named, "", "left_behind", "null", "null", "the plan ends with Ann Bob Cy Di on the start bank."},
  {&accented, "Go: Ann O'Neil\nReturn: Ann\n", "left_behind", "null", "null", "the plan ends with Ann Jos\\xc3\\xab on the start bank."},
  {&accented, "", "left_behind", "null", "null", "the plan ends with Ann Jos\\xc3\\xab O\\'Neil on the start bank."},
  {&four, "Go: 10 5\nReturn: 5\nMinimum time required: 15\nGo: 1 2\n", "left_behind", "null", "null", "the plan ends with 1 2 5 on the start bank."},
  {&four, "Go: 1 2\nReturn: 1\nGo: 5 10\nReturn: 2\nGo: 1 2\n\nMinimum time required: 18\n", "wrong_total", "null", "7", "line 7 says the plan takes 18; its trips take 17."},
  {&four, "Go: 1 2\nReturn: 1\nGo: 5 10\nReturn: 2\nGo: 1 2\nMinimum time required: 017\nMinimum time required: 17\n", "not_a_trip", "null", "7", "line 7 is neither a trip nor the total."},
};
// clang-format on

// The members of a check's object that tell its group, as the program
// writes them.
std::string group_head(const replay_group& g) {
  // Builds the text by hand instead of through the JSON library, so that spacing and member order
  // are compared too. For the group four it gives {"capacity": 2, "times": [1, 2, 5, 10], with a
  // comma and a blank at the end, ready for the next member.
  std::string head = "{\"capacity\": " + std::to_string(g.capacity);
  // The first pass uses this to open the list, and later passes use a plain comma. The names below
  // reuse the same variable, so it has to be set again before their loop.
  const char* comma = ", \"times\": [";
  for (const int32_t t : g.times) {
    head += comma + std::to_string(t);
    comma = ", ";
  }
  head += "], ";
  if (g.names.empty()) return head;
  comma = "\"names\": [";
  for (const std::string& name : g.names) {
    // dump() adds the quotes and leaves UTF-8 letters as they are, so a name appears here in its
    // own bytes although the fault words escape it.
    head += comma + json(name).dump();
    comma = ", ";
  }
  return head + "], ";
}

// A fault gives status 1 in every format, but the place of the answer differs. Text and svg leave
// the output empty and put the words on the error stream, while JSON puts its object on the output
// and leaves the error stream empty.
TEST(CheckTest, SaysEachFaultInItsWordsAndAsJson) {
  for (const fault_case& c : fault_cases) {
    SCOPED_TRACE(c.plan);
    const run_result text = check(*c.group, c.plan);
    EXPECT_EQ(1, text.status);
    EXPECT_EQ("", text.out);
    EXPECT_EQ(std::string("river_crossing: ") + c.words + "\n", text.err);
    const run_result object = check(*c.group, c.plan, "json");
    EXPECT_EQ(1, object.status);
    EXPECT_EQ("", object.err);
    // The message is dumped as a JSON string, which doubles each backslash it already holds, so
    // \xc3 in the text verdict is \\xc3 in the object.
    EXPECT_EQ(group_head(*c.group) + "\"valid\": false, \"fault\": \"" +
                  c.fault + "\", \"trip\": " + c.trip +
                  ", \"line\": " + c.line +
                  ", \"error\": " + json(std::string(c.words)).dump() + "}\n",
              object.out);
    const run_result picture = check(*c.group, c.plan, "svg");
    EXPECT_EQ(1, picture.status);
    EXPECT_EQ("", picture.out);
    EXPECT_EQ(text.err, picture.err);
  }
}

// Each row's total can be worked out from the slowest person of each trip. The row for five people
// gives 16 + 1 + 11 = 28, which is 5 more than the shortest plan's 23.
TEST(CheckTest, AnswersAWholeCrossing) {
  // clang-format off
  const struct {
    replay_group group;
    // Neither a total line nor a last line end is required: most rows state no total, and the last
    // one stops right after the name.
    std::string plan;
    const char* text;
    // Null where the row tests the text verdict alone, and the loop then skips the JSON run.
    const char* object;
  } cases[] = {
    {four, whole, "A whole crossing in 17: as short as the shortest plan; the greedy plan takes 17.\n",
     "{\"capacity\": 2, \"times\": [1, 2, 5, 10], \"valid\": true, \"total\": 17, \"trip_count\": 5, \"greedy_total\": 17, \"shortest_total\": 17}\n"},
    {named, "Go: Ann Di\nReturn: Ann\nGo: Ann Cy\nReturn: Ann\nGo: Bob Ann\n", "A whole crossing in 19: 2 more than the shortest plan (17); the greedy plan takes 17.\n",
     "{\"capacity\": 2, \"times\": [1, 2, 5, 10], \"names\": [\"Ann\", \"Bob\", \"Cy\", \"Di\"], \"valid\": true, \"total\": 19, \"trip_count\": 5, \"greedy_total\": 17, \"shortest_total\": 17}\n"},
    {{3, {1, 2, 11, 13, 16}, {}}, "Go: 1 16 13\nReturn: 1\nGo: 1 11 2\n", "A whole crossing in 28: 5 more than the shortest plan (23); the greedy plan takes 28.\n",
     "{\"capacity\": 3, \"times\": [1, 2, 11, 13, 16], \"valid\": true, \"total\": 28, \"trip_count\": 3, \"greedy_total\": 28, \"shortest_total\": 23}\n"},
    // A return may carry several, and a boat of one takes one person.
    {four, "Go: 1 2\nReturn: 2 1\nGo: 1 2\nReturn: 1\nGo: 10 5\nReturn: 2\nGo: 1 2\n", "A whole crossing in 21: 4 more than the shortest plan (17); the greedy plan takes 17.\n", nullptr},
    {{1, {7}, {}}, "Go: 7\n", "A whole crossing in 7: as short as the shortest plan; the greedy plan takes 7.\n",
     "{\"capacity\": 1, \"times\": [7], \"valid\": true, \"total\": 7, \"trip_count\": 1, \"greedy_total\": 7, \"shortest_total\": 7}\n"},
    {{5, {0}, {"Zo\xc3\xab"}}, "Go: Zo\xc3\xab", "A whole crossing in 0: as short as the shortest plan; the greedy plan takes 0.\n",
     "{\"capacity\": 5, \"times\": [0], \"names\": [\"Zo\xc3\xab\"], \"valid\": true, \"total\": 0, \"trip_count\": 1, \"greedy_total\": 0, \"shortest_total\": 0}\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    const run_result text = check(c.group, c.plan);
    EXPECT_EQ(0, text.status);
    EXPECT_EQ(c.text, text.out);
    EXPECT_EQ("", text.err);
    if (c.object == nullptr) continue;
    const run_result object = check(c.group, c.plan, "json");
    EXPECT_EQ(0, object.status);
    EXPECT_EQ(c.object, object.out);
  }
}

// The group's own rules come first, as for --optimal, and a boat of one
// with more than one person cannot finish.
TEST(CheckTest, RefusesTheGroupFirst) {
  const struct {
    // Raw words rather than a replay_group, because rows need times that are negative or no number
    // at all. The "--" in the first row lets -1 through as a time instead of an option.
    std::vector<std::string> group;
    // In the first rows the plan does not matter, since the group is refused before it. In the
    // last two the group is accepted with a boat of one, and the fault told is the plan's: after
    // Go 4, Return 4, Go 6, person 4 is still on the start bank.
    const char* plan;
    const char* err;
  } cases[] = {
      {{"-c", "2", "--", "-1", "2"},
       "Go: 1 2\n",
       "river_crossing: time 1 of 2 is out of range; it must be from 0 to "
       "2147483647.\n"},
      {{"-c", "0", "1"},
       "",
       "river_crossing: the capacity of the boat is out of range; it must be "
       "from 2 to 2147483647.\n"},
      {{"-c", "1", "4", "x"},
       "Go: 4\n",
       "river_crossing: time 2 of 2 is not a whole number.\n"},
      {{"-c", "1", "4", "6"},
       "Go: 4\nReturn: 4\nGo: 6\n",
       "river_crossing: the plan ends with 4 on the start bank.\n"},
      {{"-c", "1", "4", "6"},
       "Go: 4 6\n",
       "river_crossing: trip 1, line 1: 2 are aboard, but the boat holds 1.\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--check"};
    args.insert(args.end(), c.group.begin(), c.group.end());
    const run_result result = run(args, c.plan);
    EXPECT_EQ(1, result.status);
    EXPECT_EQ("", result.out);
    EXPECT_EQ(c.err, result.err);
  }
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int k = 0; k < times; ++k) all += text;
  return all;
}

// A plan may come from anybody: each of these gets its verdict, and none
// costs memory by its size (allocation_test.cc counts that none is taken).
TEST(CheckTest, HostilePlans) {
  // About a million bytes each, so that one word or one run of blanks is far longer than a usual
  // line. The message for the long word quotes its first 64 bytes only.
  const std::string long_word(1 << 20, 'x');
  const std::string many_blanks(1 << 20, ' ');
  // Each round takes two people over and back for 2 + 2 = 4, so 500000 rounds take 2000000 before
  // the usual 17. The cut at the blank line drops the total line of whole, which would state 17
  // and be wrong here.
  const std::string back_and_forth =
      repeated("Go: 1 2\nReturn: 2 1\n", 500000) +
      std::string(whole).substr(0, std::string(whole).find("\n\n"));
  // clang-format off
  const struct {
    // Plans with a zero byte are built with an explicit length, since the literal would otherwise
    // end at that byte. The rows also fix the limits of what is forgiven: a byte order mark counts
    // only at the very start, and a carriage return only at the end of a line or of the input.
    std::string plan;
    int status;
    // One column serves both streams: it is the output when status is 0 and the error text
    // otherwise.
    std::string out_or_err;
  } cases[] = {
    {"Go: 1 " + long_word + "\n", 1, "river_crossing: trip 1, line 1: '" + long_word.substr(0, 64) + "'... is not in the group.\n"},
    {"Go:" + many_blanks + "1" + many_blanks + "2" + many_blanks + "\nReturn: 1\nGo: 10 5\nReturn: 2\nGo: 1 2",
     0, "A whole crossing in 17: as short as the shortest plan; the greedy plan takes 17.\n"},
    {long_word + "\n", 1, "river_crossing: line 1 is neither a trip nor the total.\n"},
    {std::string("Go: 1 2\0\n", 9), 1, "river_crossing: trip 1, line 1: '2\\x00' is not in the group.\n"},
    {std::string("Go: 1\0 2\n", 9), 1, "river_crossing: trip 1, line 1: '1\\x00' is not in the group.\n"},
    {std::string("\0Go: 1 2\n", 9), 1, "river_crossing: line 1 is neither a trip nor the total.\n"},
    {"Go: 1 \xff\xfe\n", 1, "river_crossing: trip 1, line 1: '\\xff\\xfe' is not in the group.\n"},
    {"Go: 1 2\r\nReturn: 1\r\n\r\nGo: 10 5 \r\nReturn: 2\r\nGo: 1 2\r\n\r\nMinimum time required: 17\r\n",
     0, "A whole crossing in 17: as short as the shortest plan; the greedy plan takes 17.\n"},
    {"\xef\xbb\xbfGo: 1 2\nReturn: 1\nGo: 10 5\nReturn: 2\nGo: 1 2\nMinimum time required: 17",
     0, "A whole crossing in 17: as short as the shortest plan; the greedy plan takes 17.\n"},
    {"\xef\xbbGo: 1 2\n", 1, "river_crossing: line 1 is neither a trip nor the total.\n"},
    {"Go: 1 2\n\xef\xbb\xbfReturn: 1\n", 1, "river_crossing: line 2 is neither a trip nor the total.\n"},
    {"Go: 1 2\rReturn:\n", 1, "river_crossing: trip 1, line 1: '2\\rReturn:' is not in the group.\n"},
    {"Go: 1 2\n\t \t\nReturn: 1\r", 1, "river_crossing: the plan ends with 1 5 10 on the start bank.\n"},
    {"Go: 99999999999 2\n", 1, "river_crossing: trip 1, line 1: '99999999999' is not in the group.\n"},
    {"Go: -1 2\n", 1, "river_crossing: trip 1, line 1: '-1' is not in the group.\n"},
    {std::string(whole).replace(std::string(whole).find("17"), 2, "99999999999999999999"), 1, "river_crossing: line 7 is neither a trip nor the total.\n"},
    {std::string(whole).replace(std::string(whole).find("17"), 2, "9223372036854775807"), 1, "river_crossing: line 7 says the plan takes 9223372036854775807; its trips take 17.\n"},
    {back_and_forth, 0, "A whole crossing in 2000017: 2000000 more than the shortest plan (17); the greedy plan takes 17.\n"},
    {repeated("\n", 1000000) + "Go: 3\n", 1, "river_crossing: trip 1, line 1000001: '3' is not in the group.\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Cut short because some of these plans are megabytes long and would drown a failure message.
    SCOPED_TRACE(c.plan.substr(0, 40));
    const run_result result = check(four, c.plan);
    EXPECT_EQ(c.status, result.status);
    EXPECT_EQ(c.out_or_err, c.status == 0 ? result.out : result.err);
    // Only whether the plan is whole is compared with the replay here, as the exact words are
    // pinned by the table.
    EXPECT_EQ(replay_plan(c.plan, four).fault.empty(), c.status == 0);
  }
}

// A source whose every read fails, as a directory does.
class failing_source final : public byte_source {
 public:
  // Reports the failure through error and a negative count. EISDIR is fixed so that the test can
  // build the same message with strerror.
  int32_t read_some(char*, int32_t, int* error) override {
    *error = EISDIR;
    return -1;
  }
};

// Input that cannot be read is no plan, and a whole crossing too long for a
// picture's tables is refused rather than drawn cut short.
TEST(CheckTest, RefusesWhatItCannotReadOrDraw) {
  // run() can only read from memory, so this test sets up its own argv and streams. The 9 passed
  // below has to match the number of words in this list.
  const char* argv[] = {"river_crossing",
                        "--check",
                        "--format=json",
                        "-c",
                        "2",
                        "1",
                        "2",
                        "5",
                        "10"};
  failing_source in;
  memory_sink out;
  memory_sink err;
  EXPECT_EQ(
      1, run_program(9, argv, program_io{&in, &out, &err, {no_key, nullptr}}));
  // Even with --format=json no object is written, since there was no plan to judge.
  EXPECT_EQ("", out.taken);
  EXPECT_EQ("river_crossing: the input could not be read: " +
                std::string(std::strerror(EISDIR)) + "\n",
            err.taken);
  // The + 1 keeps the line end of the last trip while leaving out the blank line and the total,
  // which the extra rounds would make wrong.
  const std::string trips =
      std::string(whole).substr(0, std::string(whole).find("\n\n") + 1);
  // The two values lie on either side of the limit on trips. 997 rounds of two trips and the 5 of
  // the whole plan make 1999, which is still drawn, while 998 rounds make 2001. The refused plan
  // takes 998 * 2 + 17 = 2013.
  for (const int rounds : {997, 998}) {
    const run_result drawn =
        check(four, repeated("Go: 1\nReturn: 1\n", rounds) + trips, "svg");
    SCOPED_TRACE(rounds);
    if (rounds == 997) {
      EXPECT_EQ(0, drawn.status);
      EXPECT_EQ("", drawn.err);
      continue;
    }
    EXPECT_EQ(1, drawn.status);
    EXPECT_EQ("", drawn.out);
    EXPECT_EQ(
        "river_crossing: the plan is a whole crossing in 2013, but too "
        "long to draw: a picture holds 1999 trips and 2998 boardings at "
        "most.\n",
        drawn.err);
  }
}

// One trip of a plan, as its line names those aboard.
struct plan_trip {
  bool go;
  std::vector<std::string> words;
};

// The trips of a text plan that the program printed, and its total.
std::vector<plan_trip> trips_of(const std::string& text, int64_t* total) {
  // Reads the exact form the program prints, not the looser forms the check accepts. Lines that
  // are neither trips nor the total are passed over, and total stays untouched without a total
  // line, so callers set it to 0 first.
  std::vector<plan_trip> trips;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const bool go = line.rfind("Go: ", 0) == 0;
    if (go || line.rfind("Return: ", 0) == 0) {
      plan_trip t{go, {}};
      std::string word;
      // 4 and 8 are the lengths of "Go: " and "Return: ". The blank added at the end finishes the
      // last word, because a word is stored only when a blank follows it.
      for (char c : line.substr(go ? 4 : 8) + " ") {
        if (c != ' ') {
          word += c;
        } else if (!word.empty()) {
          t.words.push_back(word);
          word.clear();
        }
      }
      trips.push_back(t);
    } else if (line.rfind("Minimum time required: ", 0) == 0) {
      *total = std::stoll(line.substr(23));
    }
  }
  return trips;
}

// The trips written as a plan, with blanks, blank lines and line ends of
// every kind the check takes, and the total line where total is given.
std::string write_plan(const std::vector<plan_trip>& trips,
                       const std::string* total, std::mt19937* rng) {
  const char* const blanks[] = {" ", "  ", "\t", " \t "};
  const char* const ends[] = {"\n", "\r\n"};
  // Gives a number from 0 to count - 1, so any(8) == 0 holds about one time in eight.
  const auto any = [rng](int count) {
    return static_cast<size_t>((*rng)() % static_cast<unsigned>(count));
  };
  std::string text = any(8) == 0 ? "\xef\xbb\xbf" : "";
  // Drawn once for the whole plan, so a plan does not mix the two kinds of line end.
  const std::string end = ends[any(2)];
  for (const plan_trip& t : trips) {
    if (any(6) == 0) text += blanks[any(4)] + end;
    text += t.go ? "Go:" : "Return:";
    // Each word gets at least one blank in front, so the first is kept apart from the colon and
    // "Go:1" never arises, which the check would not take as a trip.
    for (const std::string& word : t.words) text += blanks[any(4)] + word;
    if (any(3) == 0) text += blanks[any(4)];
    text += end;
  }
  if (total != nullptr) text += end + "Minimum time required: " + *total + end;
  // Leaves the last line without its end about one time in four. A plan with no trips and no total
  // can be empty here, and then there is no line end to take off.
  if (any(4) == 0 && !text.empty()) text.erase(text.size() - end.size());
  return text;
}

// Small groups with many equal times, with names half of the time.
replay_group random_group(std::mt19937* rng) {
  replay_group g;
  // At most seven people, which keeps every such group within the size that the exhaustive search
  // is asked to solve. The boat holds at least two, so any number of people can be brought across.
  const int people = std::uniform_int_distribution<int>(1, 7)(*rng);
  g.capacity = std::uniform_int_distribution<int>(2, 5)(*rng);
  // Half of the groups draw their times from 0 to 3, so five or more people must share some. The
  // others draw from 0 to 100, which keeps 1000 free as a time that nobody has.
  const int32_t highest = (*rng)() % 2 == 0 ? 3 : 100;
  for (int k = 0; k < people; ++k) {
    g.times.push_back(std::uniform_int_distribution<int32_t>(0, highest)(*rng));
  }
  if ((*rng)() % 2 == 0) {
    for (int k = 0; k < people; ++k) {
      // The third person has a letter beyond ASCII, so random plans exercise the raw bytes in
      // names as well.
      g.names.push_back(k == 2 ? "Zo\xc3\xab" : "P" + std::to_string(k + 1));
    }
  }
  return g;
}

// The program's own plan for the group, greedy or shortest.
std::vector<plan_trip> printed_plan(const replay_group& g, bool shortest,
                                    int64_t* total) {
  std::vector<std::string> args = group_args(g);
  // Put at the front because after the "--" in the group's words it would no longer be an option.
  if (shortest) args.insert(args.begin(), "--optimal");
  return trips_of(run(args).out, total);
}

// Swaps two people of equal times, who are alike, all through the plan.
void swap_alike(const replay_group& g, std::vector<plan_trip>* trips,
                std::mt19937* rng) {
  // Without names, people of equal times are written as the same word, so a swap would change
  // nothing.
  if (g.names.empty()) return;
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t a = 0; a < g.times.size(); ++a) {
    for (size_t b = a + 1; b < g.times.size(); ++b) {
      if (g.times[a] == g.times[b]) pairs.emplace_back(g.names[a], g.names[b]);
    }
  }
  if (pairs.empty()) return;
  // One pair is drawn and exchanged in every trip. Since both take the same time, each trip's
  // length, the total and the plan's validity stay as they were.
  const auto& swapped = pairs[(*rng)() % pairs.size()];
  for (plan_trip& t : *trips) {
    for (std::string& word : t.words) {
      // The second test must be an else: a word just changed to the other name would otherwise be
      // changed straight back.
      if (word == swapped.first) {
        word = swapped.second;
      } else if (word == swapped.second) {
        word = swapped.first;
      }
    }
  }
}

// Holds the program's JSON and text verdicts to the replay's.
void expect_as_replayed(const replay_group& g, const std::string& plan,
                        const replay_verdict& expected) {
  SCOPED_TRACE(::testing::PrintToString(group_args(g)) + "\n" + plan);
  // JSON is written for whole and faulty plans alike, so the output can be parsed before the
  // verdict is known.
  const run_result object = check(g, plan, "json");
  const json answer = json::parse(object.out);
  const run_result text = check(g, plan);
  // The replay gives a number above 0 where a trip or line is to blame, and anything else stands
  // for none, which the program writes as null.
  const auto number_or_null = [](int64_t value) {
    return value > 0 ? json(value) : json(nullptr);
  };
  if (expected.fault.empty()) {
    EXPECT_EQ(0, object.status);
    EXPECT_EQ(true, answer.at("valid"));
    EXPECT_EQ(expected.total, answer.at("total"));
    EXPECT_EQ(expected.trips, answer.at("trip_count"));
    EXPECT_EQ(0, text.status);
    EXPECT_EQ("", text.err);
    return;
  }
  EXPECT_EQ(1, object.status);
  EXPECT_EQ(false, answer.at("valid"));
  EXPECT_EQ(expected.fault, answer.at("fault"));
  EXPECT_EQ(number_or_null(expected.trip), answer.at("trip"));
  EXPECT_EQ(number_or_null(expected.line), answer.at("line"));
  EXPECT_EQ(1, text.status);
  // The replay knows the kind of fault but not its words, so the text verdict is held to the JSON
  // object's own error member instead.
  EXPECT_EQ("river_crossing: " + answer.at("error").get<std::string>() + "\n",
            text.err);
}

TEST(CheckTest, WholePlansAsReplayed) {
  std::mt19937 rng(20270104);
  for (int k = 0; k < 150; ++k) {
    const replay_group g = random_group(&rng);
    // Both the greedy and the shortest plan of each group are tried, which makes 300 plans in all.
    for (const bool shortest : {false, true}) {
      int64_t total = 0;
      std::vector<plan_trip> trips = printed_plan(g, shortest, &total);
      swap_alike(g, &trips, &rng);
      const std::string stated = std::to_string(total);
      const std::string plan =
          write_plan(trips, rng() % 2 == 0 ? &stated : nullptr, &rng);
      const replay_verdict expected = replay_plan(plan, g);
      // Tests the helpers before the program: if the swap or the rewriting had broken the plan,
      // the replay would tell a fault here and the comparison below would prove little.
      EXPECT_EQ("", expected.fault) << plan;
      EXPECT_EQ(total, expected.total);
      expect_as_replayed(g, plan, expected);
    }
  }
}

// Puts one fault of the kind asked for into a whole plan, as near as a
// change of one line can; the replay says what it came to.
void put_fault(int kind, const replay_group& g, std::vector<plan_trip>* trips,
               int64_t* total, std::mt19937* rng) {
  // Needs at least one trip, and cases 6 and 7 need someone aboard the chosen one. Plans the
  // program prints for a group of at least one person meet both.
  const size_t at = (*rng)() % trips->size();
  plan_trip& t = (*trips)[at];
  const std::string someone =
      g.names.empty() ? std::to_string(g.times[(*rng)() % g.times.size()])
                      : g.names[(*rng)() % g.names.size()];
  switch (kind) {
    case 0:
      // The insertion can move the trips in memory, so t must not be used after it. The new trip
      // is reached by its index instead.
      trips->insert(trips->begin() + static_cast<long>(at), {true, {"-"}});
      (*trips)[at].words.clear();
      (*trips)[at].go = false;
      (*trips)[at].words.push_back("\x01");
      break;
    case 1:
      // The plan is complete by now, so one more trip comes after everybody is across.
      trips->push_back(trips->back());
      break;
    case 2:
      (*trips)[0].go = false;
      break;
    case 3:
      // Neighbouring trips go opposite ways, so a turned one goes the same way as the trip before
      // it. If the first trip is chosen, the plan starts with a return instead.
      t.go = !t.go;
      break;
    case 4:
      t.words.clear();
      break;
    case 5:
      // Fills the boat to one more than it holds: with a capacity of 3 and two aboard, two words
      // are added. It does not matter who someone is or where they stand, because the number
      // aboard is judged first.
      while (static_cast<int>(t.words.size()) <= g.capacity) {
        t.words.push_back(someone);
      }
      break;
    case 6:
      t.words[(*rng)() % t.words.size()] = g.names.empty() ? "1000" : "Nobody";
      break;
    case 7:
      // The outcome is open: someone may be on the other bank, aboard already, or the very person
      // replaced, which leaves the plan whole. This is why the kind does not fix the expected
      // fault.
      t.words[(*rng)() % t.words.size()] = someone;
      break;
    case 8:
      trips->pop_back();
      break;
    default:
      *total += 1 + (*rng)() % 3;
      break;
  }
}

TEST(CheckTest, PlansWithOneFaultAsReplayed) {
  std::mt19937 rng(42);
  std::map<std::string, int> seen;
  // Each of the ten kinds gets 60 plans. Kind and planner both follow from k, so odd kinds always
  // alter a shortest plan and even kinds a greedy one.
  for (int k = 0; k < 600; ++k) {
    const replay_group g = random_group(&rng);
    int64_t total = 0;
    std::vector<plan_trip> trips = printed_plan(g, k % 2 == 1, &total);
    const int kind = k % 10;
    put_fault(kind, g, &trips, &total, &rng);
    const std::string stated = std::to_string(total);
    // Kind 9 changes nothing but the stated total, so its total line must be written or the fault
    // would vanish. The other kinds state a total about half of the time.
    const std::string plan = write_plan(
        trips, kind == 9 || rng() % 2 == 0 ? &stated : nullptr, &rng);
    const replay_verdict expected = replay_plan(plan, g);
    ++seen[expected.fault];
    expect_as_replayed(g, plan, expected);
  }
  for (const char* fault :
       {"not_a_trip", "after_all_across", "starts_with_return", "same_way",
        "nobody_aboard", "too_many", "not_in_group", "not_on_bank",
        "left_behind", "wrong_total"}) {
    // Guards against a table or seed change that quietly stops producing a kind of fault. A kind
    // never met reads as 0 from the map, and its name is printed.
    EXPECT_GT(seen[fault], 0) << fault;
  }
}

// Every plan that the program prints for a boat of two or more is a whole
// crossing by its own check, with its own total, the greedy plan's, and
// the shortest that a search of every schedule finds.
TEST(CheckTest, EveryPrintedPlanPassesItsOwnCheck) {
  std::vector<replay_group> groups;
  for (int people = 1; people <= 4; ++people) {
    // Each code packs the times of one group, two bits a person, so the codes run through every
    // choice of times from 0 to 3. For four people, code 27 gives 3, 2, 1 and 0.
    for (int code = 0; code < (1 << (2 * people)); ++code) {
      replay_group g{2, {}, {}};
      for (int k = 0; k < people; ++k) g.times.push_back((code >> (2 * k)) & 3);
      // The largest boat has one seat more than there are people, so a boat that takes everybody
      // at once is covered, as is one that is never full.
      for (int capacity = 2; capacity <= people + 1; ++capacity) {
        g.capacity = capacity;
        groups.push_back(g);
      }
    }
  }
  std::mt19937 rng(7);
  for (int k = 0; k < 40; ++k) groups.push_back(random_group(&rng));
  replay_group largest{3, {}, {}};
  for (int k = 0; k < 1000; ++k) {
    // Spreads a thousand different times in no sorted order: 0, 7919, 15838 and so on, wrapping at
    // k = 13 to 102947 - 100003 = 2944.
    largest.times.push_back(k * 7919 % 100003);
    largest.names.push_back("p" + std::to_string(k));
  }
  groups.push_back(largest);
  for (const replay_group& g : groups) {
    SCOPED_TRACE(::testing::PrintToString(group_args(g)));
    int64_t greedy = 0;
    int64_t shortest = 0;
    // Run only for the totals, which both checks below need: whichever plan is checked, the answer
    // states the greedy and the shortest total.
    printed_plan(g, false, &greedy);
    printed_plan(g, true, &shortest);
    // Random groups have at most seven people, so only the group of a thousand goes without the
    // comparison with the search.
    if (g.times.size() <= 7) {
      EXPECT_EQ(optimum_by_people(g.times, g.capacity), shortest);
    }
    for (const bool as_shortest : {false, true}) {
      std::vector<std::string> args = group_args(g);
      if (as_shortest) args.insert(args.begin(), "--optimal");
      const std::string plan = run(args).out;
      const run_result result = check(g, plan, "json");
      // Stops the test at a refused plan, since its answer has no total and at() below would
      // throw.
      ASSERT_EQ(0, result.status) << plan << result.out;
      const json answer = json::parse(result.out);
      EXPECT_EQ(as_shortest ? shortest : greedy, answer.at("total"));
      EXPECT_EQ(greedy, answer.at("greedy_total"));
      EXPECT_EQ(shortest, answer.at("shortest_total"));
    }
  }
}

// The picture of the program's own greedy plan, checked, is the picture
// that --compare draws, with the checked plan in the greedy plan's place;
// a plan that is not whole draws nothing.
TEST(CheckTest, DrawsTheCheckedPlanAboveTheShortestAsCompareDoes) {
  // No group has two equal times, for the reason given below. The last has a boat of one and is
  // judged apart.
  const replay_group groups[] = {named,
                                 {3, {1, 2, 11, 13, 16}, {}},
                                 {2, {1, 3, 4, 5, 9}, {}},
                                 {1, {4}, {}}};
  for (const replay_group& g : groups) {
    for (const char* axis : {"--axis=clock", "--axis=trips"}) {
      SCOPED_TRACE(::testing::PrintToString(group_args(g)) + axis);
      // The plan for the boat of one is written by hand, and the others are the program's own
      // greedy plans.
      const std::string plan =
          g.capacity == 1 ? "Go: 4\n" : run(group_args(g)).out;
      std::vector<std::string> args{"--check", "--format=svg", axis};
      std::vector<std::string> compare{"--compare", "--format=svg", axis};
      for (const std::string& word : group_args(g)) {
        args.push_back(word);
        compare.push_back(word);
      }
      const run_result result = run(args, plan);
      EXPECT_EQ(0, result.status);
      EXPECT_EQ("", result.err);
      // People of equal times are alike, so only a group without them is
      // drawn person for person as the planner placed them.
      std::string expected = run(compare).out;
      if (g.capacity == 1) {
        // A boat of one is no picture to --compare: only the checked plan's
        // one trip, drawn twice.
        EXPECT_NE(std::string::npos,
                  result.out.find(">Checked plan: 1 person, boat of 1, "
                                  "total 4<"));
        EXPECT_NE(std::string::npos, result.out.find(">Both plans take 4.<"));
        continue;
      }
      // Turns the picture from --compare into the expected one by changing the first match of each
      // phrase. Any other text or shape must be the same in both pictures, down to the byte.
      for (const auto& names :
           {std::make_pair("Greedy and", "Checked and"),
            std::make_pair(">Greedy plan", ">Checked plan"),
            std::make_pair("plan greedy", "plan checked")}) {
        const size_t at = expected.find(names.first);
        // Stops when a phrase is gone from the picture, as replace() would throw on a position
        // that was not found.
        ASSERT_NE(std::string::npos, at) << names.first;
        expected.replace(at, std::string(names.first).size(), names.second);
      }
      EXPECT_EQ(expected, result.out);
    }
  }
}

}  // namespace
