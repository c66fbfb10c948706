// The group given on the command line, run in-process in each format and
// judged against the dialogue of the same group: the text is the dialogue's
// plan, the JSON replays by place, and the tables replay row by row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/exit_status.h"
#include "app/program.h"
#include "support/exhaustive_search.h"
#include "support/in_process_run.h"
#include "support/memory_io.h"
#include "support/named_report.h"
#include "support/table_report.h"
#include "support/trip_report.h"

namespace {

using ordered_json = nlohmann::ordered_json;

constexpr int32_t int32_max = std::numeric_limits<int32_t>::max();
constexpr int32_t int32_min = std::numeric_limits<int32_t>::min();
// Compared byte for byte with what the program prints, so the spelling and the missing space after
// the comma belong to it. The JSON "reason" in BoatOfOne repeats the same words without the
// newline.
const char capacity_one_line[] =
    "No solution. Becuase,boat capacity is only one.\n";
// Marks the total line for plan_slice, which looks for it after a newline, and for cut_table,
// which looks for it after a blank line.
const char total_words[] = "Minimum time required: ";

// The order of times matters: a person's place, counted from 1, is what the JSON names, and both
// ways in hand the times over in this order.
struct group {
  int32_t capacity;
  std::vector<int32_t> times;
};

// The greedy plan takes no option, so greedy with a null format gives an empty list. Run without
// operands, these arguments start the dialogue; operand_args puts a group behind them.
std::vector<std::string> mode_args(plan_mode mode, const char* format) {
  std::vector<std::string> args;
  if (mode == plan_mode::shortest) args.push_back("--optimal");
  if (format != nullptr) args.push_back(std::string("--format=") + format);
  return args;
}

// The group as operands; format null leaves the default.
std::vector<std::string> operand_args(const group& g, plan_mode mode,
                                      const char* format) {
  std::vector<std::string> args = mode_args(mode, format);
  args.push_back("--capacity=" + std::to_string(g.capacity));
  for (const int32_t time : g.times) args.push_back(std::to_string(time));
  return args;
}

// The same group as the answers to the dialogue.
std::string dialogue_input(const group& g) {
  // The count comes before the capacity here, while operands leave the count to be inferred. The
  // group {2, {1, 2, 5, 10}} becomes "4", "2" and "1 2 5 10 " on three lines.
  std::string text =
      std::to_string(g.times.size()) + "\n" + std::to_string(g.capacity) + "\n";
  for (const int32_t time : g.times) text += std::to_string(time) + " ";
  return text + "\n";
}

// Serves as the trace of a failing group, written as the command line that runs it. The format is
// left out, so a failure in the JSON or table tests needs its --format added by hand.
std::string describe(const group& g, plan_mode mode) {
  std::string text = "river_crossing";
  for (const std::string& arg : operand_args(g, mode, nullptr)) {
    text += " " + arg;
  }
  return text;
}

// Narrow ranges make ties, the widest make totals that leave 32 bits, and
// negative times only the greedy plan takes.
group random_group(std::mt19937* rng, plan_mode mode) {
  const bool greedy = mode == plan_mode::greedy;
  // The shortest plan is given no time below 0; the greedy one may get times down to the smallest
  // 32-bit value.
  const int32_t floor = greedy ? int32_min : 0;
  // Drawn before the table of ranges, because the row {same, same} uses it as both ends to give
  // everybody one time. It is drawn even when another row is picked.
  const int32_t same = std::uniform_int_distribution<int32_t>(floor, 99)(*rng);
  // With -3 to 5 there are nine possible times for up to 50 people, so ties are common. With the
  // row near int32_max two trips are enough to leave 32 bits: 2 * 2147483644 is 4294967288.
  const struct {
    int32_t low, high;
  } ranges[] = {{greedy ? -3 : 0, 5},
                {floor, int32_max},
                {int32_max - 3, int32_max},
                {same, same},
                {1, 1000}};
  // The 5 is the number of rows above and must change with them; a larger divisor would read past
  // the array.
  const auto range = ranges[(*rng)() % 5];
  std::uniform_int_distribution<int32_t> time(range.low, range.high);
  // Capacities pass the largest group size of 50, so some boats take everybody in one trip. A
  // capacity of 1 is not drawn, because it gives no plan to replay; BoatOfOne covers it.
  group g{std::uniform_int_distribution<int32_t>(2, 55)(*rng), {}};
  g.times.resize(std::uniform_int_distribution<size_t>(1, 50)(*rng));
  for (int32_t& t : g.times) t = time(*rng);
  return g;
}

// A few groups at the edges, then random ones, for either plan.
std::vector<group> groups_for(plan_mode mode, uint32_t seed, int count) {
  // The boat of 60 is larger than its group. Three times int32_max with a boat of two need three
  // trips, so the total is 3 * 2147483647 = 6442450941, past 32 bits whatever the random groups
  // bring.
  std::vector<group> groups = {
      {2, {1, 2, 5, 10}},
      {2, {42}},
      {3, {1, 2, 11, 13, 16}},
      {60, {5, 3, 5}},
      {2, {int32_max, int32_max, int32_max}},
  };
  if (mode == plan_mode::greedy) groups.push_back({2, {0, -5, 3}});
  // A fixed seed repeats the same groups from run to run. The standard fixes the engine's numbers
  // but not how the distributions use them, so another standard library may draw other groups.
  std::mt19937 rng(seed);
  // count includes the groups above: with 150, the greedy plan gets 6 fixed and 144 random ones. A
  // count smaller than the fixed list adds nothing and still returns the whole list.
  while (static_cast<int>(groups.size()) < count) {
    groups.push_back(random_group(&rng, mode));
  }
  return groups;
}

// Widens the times to the 64-bit vector that check_table hands to replay_table.
std::vector<int64_t> wide(const std::vector<int32_t>& times) {
  return std::vector<int64_t>(times.begin(), times.end());
}

// What the text of the operands must be: the dialogue's output from its
// first "Go:" line through its total line, or its capacity-1 line alone.
std::string plan_slice(const std::string& dialogue) {
  // Looked for first, since this output has no trips to find. The slice runs to the end of the
  // dialogue, so text after the line would show up as a difference.
  const size_t one = dialogue.find(capacity_one_line);
  if (one != std::string::npos) return dialogue.substr(one);
  const size_t first = dialogue.find("\nGo: ");
  const size_t total = dialogue.find(std::string("\n") + total_words);
  // If no total was found, total + 1 wraps round to 0 and the search merely starts at the
  // beginning; the test below then rejects the result.
  const size_t end = dialogue.find('\n', total + 1);
  if (first == std::string::npos || total == std::string::npos ||
      end == std::string::npos) {
    // Returned in place of a plan, this text fails the caller's comparison and puts the whole
    // dialogue into the failure message.
    return "no plan in the dialogue: " + dialogue;
  }
  // Skips the newline before "Go:" and keeps the one after the total. With first = 10 and end = 50
  // it takes 40 characters, from 11 through 50.
  return dialogue.substr(first + 1, end - first);
}

const plan_mode both_modes[] = {plan_mode::greedy, plan_mode::shortest};

TEST(OperandsTest, TextIsTheDialoguesPlan) {
  // Gathered over both modes and the whole list of groups, then checked once at the end.
  bool beyond_32_bits = false;
  for (const plan_mode mode : both_modes) {
    for (const group& g : groups_for(mode, 20261222, 150)) {
      SCOPED_TRACE(describe(g, mode));
      // The input is a complete dialogue of another group. Operands must leave it alone, which the
      // count of 0 reads below confirms.
      const in_process_result operands =
          run_in_process(operand_args(g, mode, nullptr), "4 2 1 2 5 10");
      const in_process_result dialogue =
          run_in_process(mode_args(mode, nullptr), dialogue_input(g));
      EXPECT_EQ(exit_ok, operands.status);
      EXPECT_EQ("", operands.err);
      EXPECT_EQ(0, operands.reads);
      EXPECT_EQ(plan_slice(dialogue.out), operands.out);
      trip_report report;
      // An assertion that ends the test, because the replay and the sum below need a report that
      // was parsed.
      ASSERT_EQ("", parse_plan_text(operands.out, &report));
      // Agreement with the dialogue alone would miss a mistake made in both ways in, so the plan
      // is also replayed against the group's own times and capacity, and its total is added up
      // again.
      EXPECT_EQ("", replay_schedule(report, g.times, g.capacity));
      EXPECT_EQ(sum_of_trips(report), report.total);
      beyond_32_bits = beyond_32_bits || report.total > int32_max ||
                       report.total < int32_min;
    }
  }
  // Checks the test data, not the program: without such a total, the comparisons above would say
  // nothing about sums wider than 32 bits.
  EXPECT_TRUE(beyond_32_bits) << "no total left 32 bits; widen the groups";
}

// A boat of one plans nothing, however the group is given.
TEST(OperandsTest, BoatOfOne) {
  static const struct {
    std::vector<int32_t> times;
    const char* json_times;
  } cases[] = {
      {{5, 6, 7}, "[5, 6, 7]"},
      {{42}, "[42]"},
      {{10, 0, 10, int32_max}, "[10, 0, 10, 2147483647]"},
  };
  for (const auto& c : cases) {
    for (const plan_mode mode : both_modes) {
      const group g{1, c.times};
      SCOPED_TRACE(describe(g, mode));
      const in_process_result dialogue =
          run_in_process(mode_args(mode, nullptr), dialogue_input(g));
      const in_process_result text =
          run_in_process(operand_args(g, mode, nullptr));
      EXPECT_EQ(exit_ok, text.status);
      EXPECT_EQ(capacity_one_line, text.out);
      // Ties the dialogue to the same line: plan_slice returns it through the end of the output,
      // so the dialogue must also end there.
      EXPECT_EQ(plan_slice(dialogue.out), text.out);
      const in_process_result json =
          run_in_process(operand_args(g, mode, "json"));
      EXPECT_EQ(exit_ok, json.status);
      EXPECT_EQ("", json.err);
      // The whole line is compared, which fixes spacing and member order too. Without a plan,
      // "trips" is empty, "total" is null and a "reason" follows; the mode changes nothing but the
      // plan's name.
      EXPECT_EQ(std::string("{\"capacity\": 1, \"times\": ") + c.json_times +
                    ", \"plan\": \"" +
                    (mode == plan_mode::greedy ? "greedy" : "shortest") +
                    "\", \"trips\": [], \"total\": null, \"reason\": \"No "
                    "solution. Becuase,boat capacity is only one.\"}\n",
                json.out);
    }
  }
}

// ordered_json keeps members in the order they were written, so comparing this list checks order
// as well as presence. The default json type would sort them.
std::vector<std::string> keys_of(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The type is tested before the value is read, so null, a string or a number written as 5.0 counts
// as wrong instead of being converted or throwing.
bool integer_is(const ordered_json& value, int64_t expected) {
  return value.is_number_integer() && value.get<int64_t>() == expected;
}

// One JSON object alone on one line.
std::string read_json_line(const std::string& text, ordered_json* value) {
  // The first newline must be the last character: "{}" and a newline have size 3 and find it at 2.
  // Empty text is tested first, since its size minus 1 wraps to npos and would match a newline not
  // found. As in the other checkers here, an empty result means success.
  if (text.empty() || text.find('\n') != text.size() - 1) {
    return "not one line: " + text;
  }
  *value = ordered_json::parse(text, nullptr, false);
  // Parsing was told not to throw, so malformed text arrives as a discarded value and becomes a
  // message here.
  if (value->is_discarded() || !value->is_object()) {
    return "not a JSON object: " + text;
  }
  return "";
}

std::string check_json_head(const ordered_json& plan, const group& g,
                            plan_mode mode) {
  const std::vector<std::string> members = {"capacity", "times", "plan",
                                            "trips", "total"};
  // Must come before the lookups below: indexing a const object with a key it lacks is not defined
  // by the library, and this comparison proves the keys are there.
  if (keys_of(plan) != members) return "other members or another order";
  if (!integer_is(plan["capacity"], g.capacity)) return "a wrong capacity";
  const ordered_json& times = plan["times"];
  if (!times.is_array() || times.size() != g.times.size()) return "bad times";
  for (size_t k = 0; k < g.times.size(); ++k) {
    if (!integer_is(times[k], g.times[k])) return "times not as given";
  }
  const char* name = mode == plan_mode::greedy ? "greedy" : "shortest";
  return plan["plan"] == name ? "" : "a wrong plan name";
}

// Replays one trip on the people by place: across[p] says who is over.
std::string replay_json_trip(const ordered_json& trip, bool forward,
                             const group& g, std::vector<bool>* across,
                             printed_trip* seen) {
  const std::vector<std::string> members = {"direction", "people", "duration",
                                            "clock"};
  // Proves the four keys exist before they are looked up, and fixes their order.
  if (keys_of(trip) != members) return "a trip's members are not as they must";
  if (trip["direction"] != (forward ? "go" : "return")) return "wrong way";
  const ordered_json& people = trip["people"];
  if (!people.is_array() || people.empty() ||
      people.size() > static_cast<size_t>(g.capacity)) {
    return "nobody aboard, or too many";
  }
  seen->forward = forward;
  for (const ordered_json& place : people) {
    // Anything but an integer becomes 0, which the range test below refuses, because places count
    // from 1.
    const int64_t p = place.is_number_integer() ? place.get<int64_t>() : 0;
    if (p < 1 || p > static_cast<int64_t>(g.times.size())) return "bad place";
    const size_t k = static_cast<size_t>(p - 1);
    // Going needs a person not yet across, returning one who is. The flag flips at once, so a
    // place listed twice in one trip is refused too: for people [1, 1] going, the second 1 is
    // already over.
    if ((*across)[k] == forward) return "boards from the wrong bank";
    (*across)[k] = forward;
    // Kept in the order of the JSON list, since check_json_trips compares the order within the
    // boat with the text's.
    seen->times.push_back(g.times[k]);
  }
  return "";
}

// Replays every trip by place, and checks it against the text's lines.
std::string check_json_trips(const ordered_json& plan, const group& g,
                             const trip_report& text) {
  const ordered_json& trips = plan["trips"];
  // Equal counts make it valid to index text.trips by the same i in the loop.
  if (!trips.is_array() || trips.size() != text.trips.size()) {
    return "not as many trips as the text has";
  }
  // Everybody starts on the near bank, and the flags carry over from trip to trip.
  std::vector<bool> across(g.times.size(), false);
  int64_t clock = 0;
  for (size_t i = 0; i < trips.size(); ++i) {
    const std::string at = "trip " + std::to_string(i + 1) + ": ";
    printed_trip seen;
    // Trips alternate, beginning with a crossing: i = 0 goes, i = 1 returns. A plan that breaks
    // the alternation fails on its direction.
    const std::string why =
        replay_json_trip(trips[i], i % 2 == 0, g, &across, &seen);
    if (!why.empty()) return at + why;
    if (seen.times != text.trips[i].times) return at + "not the text's people";
    // The slowest person aboard sets the duration. The range is not empty here, because
    // replay_json_trip refuses a trip without people.
    const int64_t duration =
        *std::max_element(seen.times.begin(), seen.times.end());
    // Added up in 64 bits, as a few trips near int32_max pass 32. Trips of 2, 1 and 5 must show
    // clocks of 2, 3 and 8, and then a total of 8.
    clock += duration;
    if (!integer_is(trips[i]["duration"], duration)) return at + "duration";
    if (!integer_is(trips[i]["clock"], clock)) return at + "clock";
  }
  // Each trip may be valid by itself and the plan still stop too early, so the far bank is checked
  // at the end.
  for (const bool over : across) {
    if (!over) return "somebody is left behind";
  }
  return integer_is(plan["total"], clock) ? "" : "the total is not the clock";
}

TEST(OperandsTest, JsonReplaysByPlace) {
  for (const plan_mode mode : both_modes) {
    for (const group& g : groups_for(mode, 7741, 150)) {
      SCOPED_TRACE(describe(g, mode));
      const in_process_result json =
          run_in_process(operand_args(g, mode, "json"), "3 2 1 2 3");
      const in_process_result text =
          run_in_process(operand_args(g, mode, nullptr));
      EXPECT_EQ(exit_ok, json.status);
      EXPECT_EQ("", json.err);
      EXPECT_EQ(0, json.reads);
      trip_report report;
      // The text of the same group is the reference for check_json_trips, so a text that cannot be
      // parsed ends the test.
      ASSERT_EQ("", parse_plan_text(text.out, &report));
      ordered_json plan;
      ASSERT_EQ("", read_json_line(json.out, &plan));
      EXPECT_EQ("", check_json_head(plan, g, mode));
      EXPECT_EQ("", check_json_trips(plan, g, report)) << json.out;
    }
  }
}

// Parses and replays a table, and checks that its rows are the text's
// trips and its total the text's total.
std::string check_table(const std::string& text, const group& g,
                        const trip_report& lines) {
  table_plan plan;
  std::string why = parse_table_plan(text, &plan);
  // The table must stand on its own, with rows that replay on the group's times, before it is
  // compared with the text.
  if (why.empty()) why = replay_table(plan, wide(g.times));
  if (!why.empty()) return why;
  // Checked before the loop, which indexes both lists by the same k.
  if (plan.rows.size() != lines.trips.size()) return "not the text's trips";
  for (size_t k = 0; k < plan.rows.size(); ++k) {
    if (plan.rows[k].forward != lines.trips[k].forward ||
        plan.rows[k].aboard != lines.trips[k].times) {
      return "row " + std::to_string(k + 1) + " is not the text's trip";
    }
  }
  return plan.total == lines.total ? "" : "not the text's total";
}

// Cuts the table out of a dialogue that showed one, checking that what
// stands around it is the plain dialogue's: the table and its total line
// go to *table.
std::string cut_table(const std::string& tabled, const std::string& plain,
                      std::string* table) {
  const size_t first = plain.find("\nGo: ");
  // Searches from the end and wants a blank line before the total, so the cut falls after the last
  // trip.
  const size_t blank = plain.rfind(std::string("\n\n") + total_words);
  if (first == std::string::npos || blank == std::string::npos) {
    return "no plan in the plain dialogue";
  }
  const std::string before = plain.substr(0, first + 1);
  // Starts at the second of the two newlines, so the blank line stays with the total: with blank =
  // 80, before the total words at 82, it begins at 81.
  const std::string after = plain.substr(blank + 1);
  // The size test comes first: in a shorter text the start and the end could overlap, and the
  // subtractions below would wrap.
  if (tabled.size() < before.size() + after.size() ||
      tabled.compare(0, before.size(), before) != 0 ||
      tabled.compare(tabled.size() - after.size(), after.size(), after) != 0) {
    return "not the plain dialogue around the table: " + tabled;
  }
  *table = tabled.substr(before.size(),
                         tabled.size() - before.size() - after.size()) +
           after.substr(0, after.size() - 1);
  return "";
}

TEST(OperandsTest, TablesReplayRowByRowInBothWaysIn) {
  for (const plan_mode mode : both_modes) {
    for (const group& g : groups_for(mode, 90210, 120)) {
      SCOPED_TRACE(describe(g, mode));
      trip_report lines;
      ASSERT_EQ(
          "", parse_plan_text(
                  run_in_process(operand_args(g, mode, nullptr)).out, &lines));
      const in_process_result operands =
          run_in_process(operand_args(g, mode, "table"));
      EXPECT_EQ(exit_ok, operands.status);
      EXPECT_EQ("", operands.err);
      EXPECT_EQ("", check_table(operands.out, g, lines)) << operands.out;

      // Both dialogues get the same answers, so whatever differs between their outputs must come
      // from the table.
      const std::string input = dialogue_input(g);
      const in_process_result plain =
          run_in_process(mode_args(mode, nullptr), input);
      const in_process_result tabled =
          run_in_process(mode_args(mode, "table"), input);
      EXPECT_EQ(exit_ok, tabled.status);
      EXPECT_EQ("", tabled.err);
      std::string table;
      ASSERT_EQ("", cut_table(tabled.out, plain.out, &table));
      // The table cut from the dialogue passes the same check as the one from operands, down to
      // its total.
      EXPECT_EQ("", check_table(table, g, lines)) << tabled.out;
    }
  }
}

// Where the dialogue plans nothing, a table changes nothing of it.
TEST(OperandsTest, TableDialogueWithoutAPlanIsThePlainOne) {
  // Read as count, capacity and times: a boat of one, counts of zero, a time that is no number, no
  // input, and four people announced with two times given.
  static const char* const inputs[] = {
      "3 1 5 6 7", "0 1", "2 2 1 x", "0 2", "", "4 2 1 2",
  };
  for (const char* input : inputs) {
    for (const plan_mode mode : both_modes) {
      SCOPED_TRACE(std::string("input \"") + input + "\"" +
                   (mode == plan_mode::shortest ? " --optimal" : ""));
      const in_process_result plain =
          run_in_process(mode_args(mode, nullptr), input);
      const in_process_result tabled =
          run_in_process(mode_args(mode, "table"), input);
      // The two runs are held to each other, not to a fixed status or message, so this test stays
      // valid if the dialogue's wording changes.
      EXPECT_EQ(plain.status, tabled.status);
      EXPECT_EQ(plain.out, tabled.out);
      EXPECT_EQ(plain.err, tabled.err);
    }
  }
}

// A group whose every TIME has a name.
struct named_group {
  // names[k] belongs to times[k]. The helpers below index both by the same k, so the two vectors
  // must have the same length.
  int32_t capacity;
  std::vector<std::string> names;
  std::vector<int32_t> times;
};

// Takes the options by value and appends to them, so the caller's list stays as it was. The
// capacity uses the short joined form, -c2, where operand_args writes --capacity=2.
std::vector<std::string> named_args(const named_group& g,
                                    std::vector<std::string> options) {
  options.push_back("-c" + std::to_string(g.capacity));
  for (size_t k = 0; k < g.times.size(); ++k) {
    options.push_back(g.names[k] + "=" + std::to_string(g.times[k]));
  }
  return options;
}

name_times times_by_name(const named_group& g) {
  name_times time_of;
  for (size_t k = 0; k < g.times.size(); ++k) {
    // A repeated name would overwrite the earlier time, so the names of a group must differ;
    // random_names sees to that for the random groups.
    time_of[g.names[k]] = std::to_string(g.times[k]);
  }
  return time_of;
}

// The same members as without names, and "names" right after "times".
std::string check_named_json(const std::string& named, const std::string& plain,
                             const named_group& g) {
  ordered_json object;
  ordered_json expected;
  std::string why = read_json_line(named, &object);
  if (why.empty()) why = read_json_line(plain, &expected);
  if (!why.empty()) return why;
  // Built from the plain object instead of from the group, so the expected result follows whatever
  // members the plain output has, including those that --compare gives.
  ordered_json with_names;
  for (const auto& member : expected.items()) {
    with_names[member.key()] = member.value();
    if (member.key() == "times") with_names["names"] = g.names;
  }
  // Order is tested by itself first, so a misplaced "names" gets its own message before the values
  // are compared.
  if (keys_of(object) != keys_of(with_names)) return "members not in order";
  return object == with_names ? "" : "not the plain object with its names";
}

// What markup makes of a name in text.
std::string as_markup(const std::string& name) {
  std::string text;
  for (const char c : name) {
    // Works byte by byte in one pass, so the & of a replacement is not replaced again. Quotes stay
    // as they are, and the bytes of longer UTF-8 characters match none of the three cases.
    text += c == '<'   ? "&lt;"
            : c == '>' ? "&gt;"
            : c == '&' ? "&amp;"
                       : std::string(1, c);
  }
  return text;
}

// Every lane is labelled with its name and time; the rest of the picture
// is read back by tests/scripts/check_svg.py.
std::string check_named_svg(const std::string& picture, const named_group& g) {
  for (size_t k = 0; k < g.times.size(); ++k) {
    // The label includes the end of the opening tag and the closing one, so a name with extra text
    // on either side is not found. The search covers the whole picture, so the order of lanes is
    // not checked here.
    const std::string label = "\">" + as_markup(g.names[k]) + " (" +
                              std::to_string(g.times[k]) + ")</text>";
    if (picture.find(label) == std::string::npos) return "no label " + label;
  }
  return "";
}

// Names from letters that a terminal, JSON and markup each treat apart.
std::vector<std::string> random_names(std::mt19937* rng, size_t count) {
  // The entries written as bytes are whole UTF-8 characters of two to four bytes, so joining
  // entries cannot split one. Six of them make at most 24 bytes, within the 32 that a name may
  // have.
  static const char* const letters[] = {"a",
                                        "B",
                                        "z",
                                        "0",
                                        "9",
                                        "'",
                                        "\"",
                                        "<",
                                        ">",
                                        "&",
                                        ";",
                                        "\\",
                                        "=",
                                        "\xc3\xa9",
                                        "\xc3\xab",
                                        "\xd0\x96",
                                        "\xe6\xbc\xa2",
                                        "\xf0\x9f\x99\x82"};
  std::set<std::string> taken;
  std::vector<std::string> names;
  while (names.size() < count) {
    std::string name;
    const int length = std::uniform_int_distribution<int>(1, 6)(*rng);
    // The 18 is the number of entries in letters and must change with them.
    for (int k = 0; k < length; ++k) name += letters[(*rng)() % 18];
    // The first '=' ends a name on the command line, so a name holding one could not come back
    // whole. Such a name is dropped before it reaches taken, and a repeated one is drawn again.
    if (name.find('=') != std::string::npos || !taken.insert(name).second) {
      continue;
    }
    names.push_back(name);
  }
  return names;
}

std::vector<named_group> named_groups() {
  // The 32 letters are the longest name accepted; RefusesNamesInTheRulesOrderInEveryFormat shows
  // 33 refused. The other names hold characters that JSON or markup must escape, and the times
  // include ties and a 0.
  std::vector<named_group> groups = {
      {2, {"Ann", "Bob", "Cal", "Dee"}, {1, 2, 5, 10}},
      {3, {"O'Neil", "\"", "<", "&", "Jos\xc3\xa9"}, {1, 2, 11, 13, 16}},
      {2,
       {"Zo\xc3\xab", "\xe6\xbc\xa2\xe5\xad\x97", "\xf0\x9f\x99\x82", "a\\b"},
       {3, 3, 0, 7}},
      {60, {"x"}, {5}},
      {2, {std::string(32, 'w'), "y"}, {int32_max, int32_max}},
  };
  // The names have their own generator, so changing how they are drawn leaves the capacities and
  // times of the groups as they were.
  std::mt19937 rng(26);
  // Groups for the shortest plan have no negative times, so one group can be run with each of the
  // three option lists.
  for (const group& g : groups_for(plan_mode::shortest, 2026, 20)) {
    groups.push_back({g.capacity, random_names(&rng, g.times.size()), g.times});
  }
  return groups;
}

// Each named group through every format, held to the same group without
// names: names stand where the times stood, and nothing else changes.
TEST(OperandsTest, NamedGroupsInEveryFormat) {
  for (const named_group& g : named_groups()) {
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{
             {}, {"--optimal"}, {"--compare"}}) {
      SCOPED_TRACE(::testing::PrintToString(named_args(g, options)));
      for (const char* format : {"text", "table", "json", "csv", "svg"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> with = options;
        with.push_back(std::string("--format=") + format);
        const in_process_result named = run_in_process(named_args(g, with));
        EXPECT_EQ(exit_ok, named.status);
        EXPECT_EQ("", named.err);
        // The same options, capacity and times without names, so the names are the one difference
        // between the two runs.
        std::vector<std::string> plain_args = with;
        plain_args.push_back("-c" + std::to_string(g.capacity));
        for (const int32_t time : g.times)
          plain_args.push_back(std::to_string(time));
        const std::string plain = run_in_process(plain_args).out;
        const std::string f = format;
        if (f == "text") {
          // Replacing each name with its time must give back the plain text exactly, so a change
          // in spacing or order shows as well.
          EXPECT_EQ(plain, text_as_times(named.out, times_by_name(g)));
        } else if (f == "table") {
          EXPECT_EQ("", check_named_table(named.out, plain, times_by_name(g)))
              << named.out;
        } else if (f == "csv") {
          EXPECT_EQ(plain, named.out);  // a row names nobody
        } else if (f == "json") {
          const std::vector<std::string> objects = split(named.out, '\n');
          const std::vector<std::string> plain_objects = split(plain, '\n');
          // Ends the test on a mismatch, because the loop indexes plain_objects by the same k.
          ASSERT_EQ(plain_objects.size(), objects.size());
          // Writing k + 1 on the left avoids a wrap if the list is empty, and the last piece is
          // left out. The newline added back is what read_json_line requires.
          for (size_t k = 0; k + 1 < objects.size(); ++k) {
            EXPECT_EQ("", check_named_json(objects[k] + "\n",
                                           plain_objects[k] + "\n", g));
          }
        } else {
          EXPECT_EQ("", check_named_svg(named.out, g));
        }
      }
    }
  }
}

// A name is refused as a time is, in every format alike: one line on the
// error stream, nothing on standard output, status 1.  Only a boat of one
// in text and table reads no name, as it reads no time.
TEST(OperandsTest, RefusesNamesInTheRulesOrderInEveryFormat) {
  const std::string refused = "river_crossing: ";
  // Positions in the messages count from 1 among the TIME words, not the options. The word "--"
  // lets "-a=1" through as a TIME, so its name can be judged; without it the same word is a usage
  // error, as checked after the loop.
  static const struct {
    std::vector<std::string> words;  // after the options
    const char* err;                 // after "river_crossing: "
  } cases[] = {
      {{"-c2", "Ann=1", "Bob=2", "Ann=3"}, "name 3 of 3 is used twice."},
      {{"-c2", "Ann=1", "2"}, "time 2 of 2 has no name, but time 1 has one."},
      {{"-c2", "1", "Bob=2"}, "time 2 of 2 has a name, but time 1 has none."},
      {{"-c2", "=1"}, "name 1 of 1 is empty."},
      {{"-c2", std::string(33, 'x') + "=1"},
       "name 1 of 1 is longer than 32 bytes."},
      {{"-c2", "Jos\xe9=1"}, "name 1 of 1 is not valid UTF-8."},
      {{"-c2", "Ann Lee=1"}, "name 1 of 1 holds whitespace."},
      {{"-c2", "\x1b[2J=1"}, "name 1 of 1 holds a control character."},
      {{"-c2", "Zed=5", "\xef\xbf\xbf=3"}, "name 2 of 2 holds a noncharacter."},
      {{"-c2", "a,b=1"}, "name 1 of 1 holds a comma."},
      {{"-c2", "--", "-a=1"}, "name 1 of 1 begins with '-'."},
      {{"-c2", "#a=1"}, "name 1 of 1 begins with '#'."},
      // The name comes before its time, and the time after the first '='.
      {{"-c2", "Ann=x", "=2"}, "time 1 of 2 is not a whole number."},
      {{"-c2", "Ann=1", "=x"}, "name 2 of 2 is empty."},
      {{"-c2", "a=b=1"}, "time 1 of 1 is not a whole number."},
      {{"-c2", "Ann=-1"},
       "time 1 of 1 is out of range; it must be from 0 to "
       "2147483647."},
  };
  for (const auto& c : cases) {
    for (const char* format : {"text", "table", "json", "csv", "svg"}) {
      // With --optimal a time of -1 is out of range, which the last case needs; the greedy plan
      // takes negative times.
      std::vector<std::string> args{"--optimal",
                                    std::string("--format=") + format};
      args.insert(args.end(), c.words.begin(), c.words.end());
      SCOPED_TRACE(::testing::PrintToString(args));
      const in_process_result result = run_in_process(args);
      EXPECT_EQ(exit_refused, result.status);
      EXPECT_EQ("", result.out);
      EXPECT_EQ(refused + c.err + "\n", result.err);
    }
  }
  // A word of the command line is one option or one TIME as before names.
  EXPECT_EQ(exit_usage, run_in_process({"-c2", "-a=1"}).status);
  // The repeated name would be refused if it were read, so getting the plain line shows that it
  // was not.
  EXPECT_EQ(capacity_one_line, run_in_process({"-c1", "Ann=1", "Ann=2"}).out);
  // JSON lists the times even for a boat of one, as BoatOfOne shows, so here the same two words
  // are read and refused.
  EXPECT_EQ(refused + "name 2 of 2 is used twice.\n",
            run_in_process({"--format=json", "-c1", "Ann=1", "Ann=2"}).err);
  // The dialogue asks for numbers alone.
  const in_process_result dialogue = run_in_process({}, "2 2 Ann=1 Bob=2");
  EXPECT_EQ(exit_refused, dialogue.status);
  // The dialogue reports the error on standard output, as a line of its own, where operands put it
  // on the error stream after the program's name.
  EXPECT_NE(std::string::npos,
            dialogue.out.find("\nError: time 1 of 2 is not a whole number.\n"));
}

}  // namespace
