// The walk through one group, on a source that answers from a script and
// notes what it was asked, so that the order of the checks shows apart from
// any prompt or word.

#include "app/group_rules.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "io/number_reader.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

namespace {

// One scripted answer: what reading it finds, and the number if it is one.
struct answer {
  // Only failed makes next() add an error number. With the other statuses the answer goes out with
  // error 0.
  read_status status;
  // Set to 0 in the constants that are no number. The first test compares the first answer's
  // number with the people reported in a refusal, so a script that begins with word expects 0
  // people there.
  int32_t number;
};

// A time's name in a script: none, or its bytes.
struct scripted_name {
  // False stands for a time that came without a name, which differs from a name that was given but
  // holds no bytes. The first is refused, if at all, as no_name at the time, the second as empty
  // at the name.
  bool given;
  std::string text;
};

// Plays the answers strictly in script order, whatever value is asked for, while names are looked
// up by index. A walk that asked in another order would therefore still get answers, and it is the
// record in asked that gives it away. Each test case needs a source of its own, since both the
// record and the place in the script only move forward.
class scripted_numbers final : public number_source {
 public:
  // counted: the people are the count of the times, as on a batch's line;
  // most: the people it takes at most, by default as many as the dialogue;
  // names: one a time, where the script has them.
  explicit scripted_numbers(std::vector<answer> script, bool counted = false,
                            int32_t most = dialogue_max_people,
                            std::vector<scripted_name> names = {})
      : script_(std::move(script)),
        counted_(counted),
        most_(most),
        names_(std::move(names)) {}
  number_read next(asked_value value, int32_t index) override {
    // The note is made before the script is looked at, so a question that finds no answer still
    // shows: the script 3, 2, 1 gives \"PC12\", where time 2 was asked for and missing. Indexes
    // are written without a separator, which stays readable because the cases that compare this
    // record ask for at most three times.
    asked += value == asked_value::people     ? "P"
             : value == asked_value::capacity ? "C"
                                              : std::to_string(index);
    // The place in the script stays at its end, so asking again gives missing again.
    if (next_ == script_.size()) return number_read{read_status::missing, 0, 0};
    const answer& a = script_[next_++];
    // EIO stands for the error of a failed read. The first test expects to find the same number in
    // the refusal, and 0 there for the other kinds of refusal.
    return number_read{a.status, a.number,
                       a.status == read_status::failed ? EIO : 0};
  }
  // Lands right behind the question it belongs to: \"C!C\" is a capacity asked for, found wrong
  // and asked for again. In a walk that stops at the first refusal no mark is expected, as the
  // refusal is returned instead.
  void slipped(const refusal& /*r*/) override { asked += "!"; }

  // Decides how zero people are refused: with true as no_times, with false as out_of_range from 1
  // on. Too many people are out_of_range either way.
  bool counts_times() const override { return counted_; }
  // Comes back as the highest end of the range when the number of people is refused as out of
  // range.
  int32_t most_people() const override { return most_; }

  // A script without names is the dialogue's, which notes no name asked.
  person_name name_of(int32_t index) override {
    // Without this early return the expected records of the cases that script only numbers would
    // need an n before each time.
    if (names_.empty()) return person_name{nullptr, 0};
    asked += "n" + std::to_string(index);
    // Indexes count from 1, as in the refusals, and the vector from 0. at() throws on an index
    // outside the script, so a walk that asks for a person too many fails the test instead of
    // reading past the end.
    const scripted_name& name = names_.at(static_cast<size_t>(index - 1));
    // The null pointer, not the length, says that there is no name: a name given without bytes has
    // length 0 too, but its text is not null.
    if (!name.given) return person_name{nullptr, 0};
    // The pointer reaches into names_, which does not change after construction, so the source has
    // to outlive every use of the returned name.
    return person_name{name.text.data(),
                       static_cast<int32_t>(name.text.size())};
  }

  std::string asked;  // P, C, the index of each time asked for, ! a slip, n
                      // and the index of each name asked for

 private:
  std::vector<answer> script_;
  bool counted_;
  int32_t most_;
  std::vector<scripted_name> names_;
  // Index of the answer to give next. It equals the size of the script once all are given.
  size_t next_ = 0;
};

answer n(int32_t number) { return answer{read_status::ok, number}; }
const answer word{read_status::not_a_number, 0};
const answer huge{read_status::out_of_range, 0};
const answer failed{read_status::failed, 0};

// How a walk is set up: the plan's mode, what a boat of one does, whether
// the people are the count of the times, and the most people taken.
struct walk_setup {
  plan_mode mode;
  boat_of_one_rule rule;
  bool counted;
  int32_t most;
};

// The dialogue's way in, and the ways that differ from it in one setting
// or, for the larger groups of the command line and a batch, two.
constexpr walk_setup dialogue{plan_mode::greedy,
                              boat_of_one_rule::answer_at_once, false,
                              dialogue_max_people};
constexpr walk_setup times_first{plan_mode::greedy,
                                 boat_of_one_rule::check_times_first, false,
                                 dialogue_max_people};
constexpr walk_setup counted{plan_mode::greedy,
                             boat_of_one_rule::check_times_first, true,
                             dialogue_max_people};
constexpr walk_setup shortest{plan_mode::shortest,
                              boat_of_one_rule::answer_at_once, false,
                              dialogue_max_people};
constexpr walk_setup wide{plan_mode::greedy, boat_of_one_rule::answer_at_once,
                          false, max_people};
constexpr walk_setup wide_counted{
    plan_mode::greedy, boat_of_one_rule::answer_at_once, true, max_people};

// What a walk is expected to come to: its verdict and, for a refusal, what
// was refused, with the lowest number of its range for an out_of_range.
struct walk_end {
  group_verdict verdict;
  asked_value value;
  int32_t index;
  refusal_kind kind;
  int32_t lowest;
};

walk_end ending(group_verdict verdict) {
  return walk_end{verdict, asked_value::people, 0, refusal_kind::missing, 0};
}

walk_end refusal_of(asked_value value, refusal_kind kind, int32_t index = 0) {
  return walk_end{group_verdict::refused, value, index, kind, 0};
}

walk_end out_of(asked_value value, int32_t lowest, int32_t index = 0) {
  return walk_end{group_verdict::refused, value, index,
                  refusal_kind::out_of_range, lowest};
}

// Checks a refusal in a group of size people, on a way in that takes most
// at most, against the one expected.
void expect_refusal(const walk_end& expected, int32_t size, int32_t most,
                    const refusal& r) {
  EXPECT_EQ(expected.value, r.value);
  EXPECT_EQ(expected.index, r.index);
  EXPECT_EQ(expected.kind, r.kind);
  EXPECT_EQ(size, r.people);
  if (expected.kind == refusal_kind::out_of_range) {
    EXPECT_EQ(expected.lowest, r.range.lowest);
    if (expected.value == asked_value::people) {
      EXPECT_EQ(most, r.range.highest);
    }
  }
  EXPECT_EQ(expected.kind == refusal_kind::unreadable ? EIO : 0, r.error);
}

// A walk over numbers alone, and what it asks for and comes to.
struct walk_case {
  const char* name;
  walk_setup setup;
  std::vector<answer> script;
  const char* asked;
  walk_end end;
};

template <size_t count>
void expect_walks(const walk_case (&cases)[count]) {
  for (const walk_case& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_numbers source(c.script, c.setup.counted, c.setup.most);
    crossing_group group;
    const group_outcome o =
        read_group(&source, c.setup.mode, c.setup.rule, &group);
    EXPECT_EQ(c.asked, source.asked);
    EXPECT_EQ(c.end.verdict, o.verdict);
    if (c.end.verdict == group_verdict::refused) {
      expect_refusal(c.end, c.script[0].number, c.setup.most, o.refused);
    }
  }
}

TEST(GroupRulesTest, ChecksTheSizesThenEachTimeAndStopsAtTheFirstRefusal) {
  const auto people = asked_value::people;
  const auto capacity = asked_value::capacity;
  const auto time = asked_value::time;
  const auto plan = ending(group_verdict::plan);
  const auto not_a_number = refusal_kind::not_a_number;
  // clang-format off
  static const walk_case cases[] = {
      {"a group",                                 dialogue, {n(2), n(2), n(5), n(-3)},       "PC12", plan},
      {"people not a number",                     dialogue, {word, n(2)},                    "P",    refusal_of(people, not_a_number)},
      {"capacity read before the people's range", dialogue, {n(0), word},                    "PC",   refusal_of(capacity, not_a_number)},
      {"people's range before the capacity's",    dialogue, {n(51), n(0)},                   "PC",   out_of(people, 1)},
      {"capacity's range before the times",       dialogue, {n(3), n(-1)},                   "PC",   out_of(capacity, 2)},
      {"a capacity beyond 32 bits",               dialogue, {n(3), huge},                    "PC",   out_of(capacity, 2)},
      {"each time checked as it is read",         shortest, {n(3), n(2), n(1), n(-1), word}, "PC12", out_of(time, 0, 2)},
      {"a negative time in a greedy plan",        dialogue, {n(1), n(2), n(-1)},             "PC1",  plan},
      {"the numbers end",                         dialogue, {n(3), n(2), n(1)},              "PC12", refusal_of(time, refusal_kind::missing, 2)},
      {"a read fails",                            dialogue, {n(3), failed},                  "PC",   refusal_of(capacity, refusal_kind::unreadable)},
  };
  // clang-format on
  expect_walks(cases);
}

// A boat of one is answered before the people's range where its rule says
// so, and after every time otherwise.
TEST(GroupRulesTest, AnswersABoatOfOneByItsRule) {
  const auto one = ending(group_verdict::boat_of_one);
  // clang-format off
  static const walk_case cases[] = {
      {"a boat of one before the people's range", dialogue,    {n(0), n(1)},             "PC",   one},
      {"a boat of one that checks its times",     times_first, {n(2), n(1), n(4), n(5)}, "PC12", one},
      {"a boat of one that checks the people",    times_first, {n(51), n(1)},            "PC",   out_of(asked_value::people, 1)},
      {"a boat of one with a bad time",           times_first, {n(2), n(1), n(4), word}, "PC12", refusal_of(asked_value::time, refusal_kind::not_a_number, 2)},
  };
  // clang-format on
  expect_walks(cases);
}

// No time at all, where the people are the count of the times, is refused
// where the count is checked, in words of its own.
TEST(GroupRulesTest, RefusesACountOfNoTimesInItsOwnWords) {
  const auto people = asked_value::people;
  const auto no_times = refusal_of(people, refusal_kind::no_times);
  // clang-format off
  static const walk_case cases[] = {
      {"no time asked for",                                              times_first, {n(0), n(2)},  "PC", out_of(people, 1)},
      {"no time counted",                                                counted,     {n(0), n(2)},  "PC", no_times},
      {"no time counted, for a boat of one and a capacity out of range", counted,     {n(0), n(-4)}, "PC", no_times},
      {"no time counted, for a boat of one",                             counted,     {n(0), n(1)},  "PC", no_times},
      {"no time counted, after the capacity as a number",                counted,     {n(0), word},  "PC", refusal_of(asked_value::capacity, refusal_kind::not_a_number)},
      {"too many times counted",                                         counted,     {n(51), n(2)}, "PC", out_of(people, 1)},
  };
  // clang-format on
  expect_walks(cases);
}

// The command line and a batch take larger groups than the dialogue.
TEST(GroupRulesTest, TakesAsManyPeopleAsItsWayIn) {
  // clang-format off
  static const walk_case cases[] = {
      {"more people than the dialogue takes", wide,         {n(max_people), n(0)},     "PC", out_of(asked_value::capacity, 2)},
      {"more people than any way in takes",   wide_counted, {n(max_people + 1), n(2)}, "PC", out_of(asked_value::people, 1)},
  };
  // clang-format on
  expect_walks(cases);
}

// As for a person at a console: each value is checked as soon as it is
// read, and a slip is asked for again, as often as it comes, with what was
// accepted kept.
TEST(GroupRulesTest, AsksAgainForEachSlipAsSoonAsItIsRead) {
  const auto greedy = plan_mode::greedy;
  const auto shortest_plan = plan_mode::shortest;
  const auto plan = group_verdict::plan;
  const auto one = group_verdict::boat_of_one;
  // clang-format off
  static const struct {
    const char* name;
    plan_mode mode;
    std::vector<answer> script;
    const char* asked;
    group_verdict verdict;
    std::vector<int32_t> group;  // people, capacity and times, for a plan
  } cases[] = {
      {"the people's range before the capacity, any number of times", greedy,        {n(51), n(0), word, huge, n(2), n(2), n(1), n(5)}, "P!P!P!P!PC12", plan, {2, 2, 1, 5}},
      {"a boat of one after slips",                                   greedy,        {n(100), n(3), n(0), huge, n(1)},                  "P!PC!C!C",     one,  {}},
      {"times from the one refused on",                               shortest_plan, {n(3), n(2), n(1), n(-1), word, n(4), word, n(9)}, "PC12!2!23!3",  plan, {3, 2, 1, 4, 9}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_numbers source(c.script);
    crossing_group group;
    const group_outcome o =
        read_group(&source, c.mode, boat_of_one_rule::answer_at_once, &group,
                   slip_rule::ask_again);
    EXPECT_EQ(c.asked, source.asked);
    EXPECT_EQ(c.verdict, o.verdict);
    if (c.verdict != plan) continue;
    std::vector<int32_t> read{group.people, group.capacity};
    read.insert(read.end(), group.given, group.given + group.people);
    EXPECT_EQ(c.group, read);
  }
}

// Asking again is for slips alone: the end of the numbers or a failed read
// still ends the walk.
TEST(GroupRulesTest, EndsAWalkThatAsksAgainWhereTheNumbersDo) {
  // clang-format off
  static const struct {
    const char* name;
    std::vector<answer> script;
    const char* asked;
    refusal_kind kind;
  } cases[] = {
      {"the numbers end after a slip", {n(2), n(2), word},   "PC1!1", refusal_kind::missing},
      {"a failed read is no slip",     {n(2), word, failed}, "PC!C",  refusal_kind::unreadable},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_numbers source(c.script);
    crossing_group group;
    const group_outcome o =
        read_group(&source, plan_mode::greedy, boat_of_one_rule::answer_at_once,
                   &group, slip_rule::ask_again);
    EXPECT_EQ(c.asked, source.asked);
    ASSERT_EQ(group_verdict::refused, o.verdict);
    EXPECT_EQ(c.kind, o.refused.kind);
  }
}

// Takes a std::string so that a name may hold a NUL byte: built with an explicit length of 2,
// \"a\\0\" keeps both bytes, where a plain literal would end at the first.
scripted_name named(const std::string& text) {
  return scripted_name{true, text};
}
// Its text plays no part, since name_of answers from the flag alone.
const scripted_name unnamed{false, ""};

// A walk over named times, whose times are 2, 4, ..., and what it asks for
// and comes to.
struct name_case {
  const char* name;
  std::vector<scripted_name> names;
  const char* asked;
  walk_end end;
};

// Walks one case with a boat of capacity, a boat of one answered by rule;
// a group planned keeps every name as given.
void expect_named_walk(const name_case& c, boat_of_one_rule rule,
                       int32_t capacity) {
  SCOPED_TRACE(c.name);
  const int32_t size = static_cast<int32_t>(c.names.size());
  std::vector<answer> script = {n(size), n(capacity)};
  for (int32_t k = 1; k <= size; ++k) script.push_back(n(2 * k));
  scripted_numbers source(script, false, max_people, c.names);
  crossing_group group{};
  const group_outcome o = read_group(&source, plan_mode::greedy, rule, &group);
  EXPECT_EQ(c.asked, source.asked);
  EXPECT_EQ(c.end.verdict, o.verdict);
  if (c.end.verdict == group_verdict::plan) {
    EXPECT_TRUE(group.named);
    for (int32_t k = 0; k < size; ++k) {
      const person_name& kept = group.name_of[k];
      EXPECT_EQ(c.names[static_cast<size_t>(k)].text,
                std::string(kept.text, static_cast<size_t>(kept.length)));
    }
  }
  if (c.end.verdict == group_verdict::refused) {
    expect_refusal(c.end, size, max_people, o.refused);
  }
}

template <size_t count>
void expect_named_walks(const name_case (&cases)[count]) {
  for (const name_case& c : cases) {
    expect_named_walk(c, boat_of_one_rule::answer_at_once, 2);
  }
}

TEST(GroupRulesTest, KeepsEveryNameAsGiven) {
  const auto plan = ending(group_verdict::plan);
  // clang-format off
  static const name_case cases[] = {
      {"named",                                               {named("Ann"), named("Bob"), named("Cal")},                                          "PCn11n22n33", plan},
      {"past ASCII, with a no-break space and a dash inside", {named("Jos\xc3\xa9"), named("Zo\xc3\xab\xc2\xa0-#"), named("\xf0\x9f\x99\x82")},    "PCn11n22n33", plan},
      {"32 bytes are not too long",                           {named(std::string(32, 'x')), named(std::string(30, 'x') + "\xc3\xa9"), named("y")}, "PCn11n22n33", plan},
  };
  // clang-format on
  expect_named_walks(cases);
}

// Each name is asked for before its time, and time 1 says whether the
// group has names at all.
TEST(GroupRulesTest, AsksForEachNameBeforeItsTimeAsTheFirstSays) {
  const auto time = asked_value::time;
  // clang-format off
  static const name_case cases[] = {
      {"a name is asked for before its time", {named("Ann"), named(""), named("Cal")}, "PCn11n2",    refusal_of(asked_value::name, refusal_kind::empty, 2)},
      {"every time named once the first is",  {named("Ann"), unnamed, unnamed},        "PCn11n2",    refusal_of(time, refusal_kind::no_name, 2)},
      {"no time named once the first is not", {unnamed, unnamed, named("Cal")},        "PCn11n22n3", refusal_of(time, refusal_kind::stray_name, 3)},
  };
  // clang-format on
  expect_named_walks(cases);
}

// The rules of one name, in the order of refusal_kind: where one name
// breaks two, the earlier refuses it.
TEST(GroupRulesTest, ChecksTheRulesOfOneNameInTheDocumentedOrder) {
  // clang-format off
  static const struct {
    const char* name;
    std::string text;
    refusal_kind kind;
  } cases[] = {
      {"the length before the encoding",            std::string(33, '\xff'), refusal_kind::too_long},
      {"the encoding before the characters",        "\x01\xff",              refusal_kind::not_utf8},
      {"a surrogate is no UTF-8",                   "\xed\xa0\x80",          refusal_kind::not_utf8},
      {"whitespace before control characters",      "a\x01\tb",              refusal_kind::holds_whitespace},
      {"a space",                                   "Ann Lee",               refusal_kind::holds_whitespace},
      {"a control character before a comma",        ",\x7f",                 refusal_kind::holds_control},
      {"a C1 control character",                    "a\xc2\x9f",             refusal_kind::holds_control},
      {"a NUL",                                     std::string("a\0", 2),   refusal_kind::holds_control},
      {"a control character before a noncharacter", "\xef\xbf\xbf\x01",      refusal_kind::holds_control},
      {"a noncharacter before a comma",             ",\xef\xbf\xbe",         refusal_kind::holds_noncharacter},
      {"a noncharacter past the first plane",       "a\xf4\x8f\xbf\xbf",     refusal_kind::holds_noncharacter},
      {"a comma before the first character",        "-a,b",                  refusal_kind::holds_comma},
      {"a dash first",                              "-a",                    refusal_kind::begins_with_dash},
      {"a hash first",                              "#a",                    refusal_kind::begins_with_hash},
  };
  // clang-format on
  for (const auto& c : cases) {
    expect_named_walk({c.name,
                       {named(c.text)},
                       "PCn1",
                       refusal_of(asked_value::name, c.kind, 1)},
                      boat_of_one_rule::answer_at_once, 2);
  }
}

// A name is held to its own rules before it is compared with the names
// before it.
TEST(GroupRulesTest, RefusesANameUsedTwiceAfterItsOwnRules) {
  const auto name = asked_value::name;
  // clang-format off
  static const name_case cases[] = {
      {"a name's own rules before the others'", {named("Ann"), named("-a")},                "PCn11n2",    refusal_of(name, refusal_kind::begins_with_dash, 2)},
      {"a name used twice",                     {named("Ann"), named("ann"), named("Ann")}, "PCn11n22n3", refusal_of(name, refusal_kind::used_twice, 3)},
  };
  // clang-format on
  expect_named_walks(cases);
}

// A boat of one reads its names where it reads its times.
TEST(GroupRulesTest, ReadsTheNamesOfABoatOfOneWithItsTimes) {
  expect_named_walk({"a boat of one answered at once reads no name",
                     {named(""), named("")},
                     "PC",
                     ending(group_verdict::boat_of_one)},
                    boat_of_one_rule::answer_at_once, 1);
  expect_named_walk(
      {"a boat of one that checks its times checks its names",
       {named("Ann"), named("Ann"), named("Cal")},
       "PCn11n2",
       refusal_of(asked_value::name, refusal_kind::used_twice, 2)},
      boat_of_one_rule::check_times_first, 1);
}

// Every character of ASCII, and the edges of C1, inside a name: each is
// refused by the one rule of its class, with ASCII whitespace before the
// control characters that it overlaps, or taken.
TEST(GroupRulesTest, RefusesEachCharacterByTheRuleOfItsClass) {
  // The rule that refuses the character, if any.
  const auto expected_kind =
      [](const std::string& c) -> std::optional<refusal_kind> {
    const auto first = static_cast<unsigned char>(c[0]);
    if (c.size() == 2) {
      if (static_cast<unsigned char>(c[1]) < 0xa0) {
        return refusal_kind::holds_control;
      }
      return std::nullopt;
    }
    if (std::string(" \t\n\v\f\r").find(c[0]) != std::string::npos) {
      return refusal_kind::holds_whitespace;
    }
    if (first < 0x20 || first == 0x7f) return refusal_kind::holds_control;
    if (c == ",") return refusal_kind::holds_comma;
    return std::nullopt;
  };
  std::vector<std::string> characters;
  for (int byte = 0; byte < 0x80; ++byte) {
    characters.emplace_back(1, static_cast<char>(byte));
  }
  for (const int second : {0x80, 0x85, 0x9f, 0xa0, 0xa1, 0xbf}) {
    characters.push_back(std::string("\xc2") + static_cast<char>(second));
  }
  for (const std::string& c : characters) {
    const std::string name = "a" + c + "b";
    SCOPED_TRACE(::testing::PrintToString(name));
    scripted_numbers source({n(1), n(2), n(3)}, false, max_people,
                            {named(name)});
    crossing_group group{};
    const group_outcome o = read_group(
        &source, plan_mode::greedy, boat_of_one_rule::answer_at_once, &group);
    const std::optional<refusal_kind> kind = expected_kind(c);
    if (!kind) {
      EXPECT_EQ(group_verdict::plan, o.verdict);
    } else {
      ASSERT_EQ(group_verdict::refused, o.verdict);
      EXPECT_EQ(asked_value::name, o.refused.value);
      EXPECT_EQ(*kind, o.refused.kind);
    }
  }
}

// The names of the largest group are held to their rules up to its last
// person, whose name may repeat any earlier one.
TEST(GroupRulesTest, ChecksTheNamesOfTheLargestGroup) {
  // The repeats of the first place and of the one just before the last are the two ends of the
  // search for an earlier equal name. The row without a repeat shows that a full group passes, and
  // the one with a person too many that the count is refused.
  const struct {
    int32_t repeated;  // the place whose name the last person takes, or 0
    int32_t people;
  } cases[] = {{0, max_people},
               {1, max_people},
               {max_people - 1, max_people},
               {0, max_people + 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "repeating place " << c.repeated << " of " << c.people);
    std::vector<answer> script = {n(c.people), n(2)};
    std::vector<scripted_name> names;
    for (int32_t k = 1; k <= c.people; ++k) {
      script.push_back(n(k));
      // Only the last person can take another's name, so the names before it are all different and
      // the refusal must point at the last place.
      const int32_t place = k == c.people && c.repeated > 0 ? c.repeated : k;
      // The 28 equal bytes in front make the names differ only at their ends, so a comparison that
      // stopped early would find repeats where there are none. A place of up to four digits keeps
      // the name within the 32 bytes allowed.
      names.push_back(
          scripted_name{true, std::string(28, 'n') + std::to_string(place)});
    }
    scripted_numbers source(script, false, max_people, names);
    crossing_group group{};
    const group_outcome o = read_group(
        &source, plan_mode::greedy, boat_of_one_rule::answer_at_once, &group);
    if (c.people > max_people) {
      ASSERT_EQ(group_verdict::refused, o.verdict);
      EXPECT_EQ(asked_value::people, o.refused.value);
      EXPECT_EQ(refusal_kind::out_of_range, o.refused.kind);
    } else if (c.repeated > 0) {
      ASSERT_EQ(group_verdict::refused, o.verdict);
      EXPECT_EQ(asked_value::name, o.refused.value);
      // The later of the two equal names is the one refused, not the place it repeats.
      EXPECT_EQ(c.people, o.refused.index);
      EXPECT_EQ(refusal_kind::used_twice, o.refused.kind);
    } else {
      ASSERT_EQ(group_verdict::plan, o.verdict);
      // The last entry is the one that a limit set one too low would lose.
      const person_name& last = group.name_of[c.people - 1];
      EXPECT_EQ(names.back().text,
                std::string(last.text, static_cast<size_t>(last.length)));
    }
  }
}

// What an accepted group holds is what was read, in the order given.
TEST(GroupRulesTest, FillsTheGroupAsRead) {
  // The times are unsorted, hold 7 twice and include a negative one, which a greedy plan accepts.
  // The capacity of 9 exceeds the 3 people and is kept as it is, not cut down to their number.
  scripted_numbers source({n(3), n(9), n(7), n(-2), n(7)});
  crossing_group group;
  const group_outcome o = read_group(&source, plan_mode::greedy,
                                     boat_of_one_rule::answer_at_once, &group);
  ASSERT_EQ(group_verdict::plan, o.verdict);
  EXPECT_EQ(3, group.people);
  EXPECT_EQ(9, group.capacity);
  // Sorting the times or dropping the repeat would show here: 7, -2, 7 has to come back in just
  // that order.
  EXPECT_EQ((std::vector<int32_t>{7, -2, 7}),
            std::vector<int32_t>(group.given, group.given + 3));
}

}  // namespace
