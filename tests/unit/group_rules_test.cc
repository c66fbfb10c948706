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
  read_status status;
  int32_t number;
};

// A time's name in a script: none, or its bytes.
struct scripted_name {
  bool given;
  std::string text;
};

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
    asked += value == asked_value::people     ? "P"
             : value == asked_value::capacity ? "C"
                                              : std::to_string(index);
    if (next_ == script_.size()) return number_read{read_status::missing, 0, 0};
    const answer& a = script_[next_++];
    return number_read{a.status, a.number,
                       a.status == read_status::failed ? EIO : 0};
  }
  void slipped(const refusal& /*r*/) override { asked += "!"; }

  bool counts_times() const override { return counted_; }
  int32_t most_people() const override { return most_; }

  // A script without names is the dialogue's, which notes no name asked.
  person_name name_of(int32_t index) override {
    if (names_.empty()) return person_name{nullptr, 0};
    asked += "n" + std::to_string(index);
    const scripted_name& name = names_.at(static_cast<size_t>(index - 1));
    if (!name.given) return person_name{nullptr, 0};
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
  size_t next_ = 0;
};

answer n(int32_t number) { return answer{read_status::ok, number}; }
const answer word{read_status::not_a_number, 0};
const answer huge{read_status::out_of_range, 0};
const answer failed{read_status::failed, 0};

TEST(GroupRulesTest, ChecksInTheDocumentedOrderAndStopsAtTheFirstRefusal) {
  const auto at_once = boat_of_one_rule::answer_at_once;
  const auto times_first = boat_of_one_rule::check_times_first;
  const auto plan = group_verdict::plan;
  const auto one = group_verdict::boat_of_one;
  const auto refused = group_verdict::refused;
  const auto greedy = plan_mode::greedy;
  static const struct {
    const char* name;
    std::vector<answer> script;
    plan_mode mode;
    boat_of_one_rule rule;
    const char* asked;
    group_verdict verdict;
    asked_value value = asked_value::people;  // of the refusal
    int32_t index = 0;
    refusal_kind kind = refusal_kind::missing;
    int32_t lowest = 0;
    bool counted = false;  // the people are the count of the times
    int32_t most = dialogue_max_people;  // people at most
  } cases[] = {
      {"a group", {n(2), n(2), n(5), n(-3)}, greedy, at_once, "PC12", plan},
      {"people not a number",
       {word, n(2)},
       greedy,
       at_once,
       "P",
       refused,
       asked_value::people,
       0,
       refusal_kind::not_a_number},
      {"capacity read before the people's range",
       {n(0), word},
       greedy,
       at_once,
       "PC",
       refused,
       asked_value::capacity,
       0,
       refusal_kind::not_a_number},
      {"a boat of one before the people's range",
       {n(0), n(1)},
       greedy,
       at_once,
       "PC",
       one},
      {"a boat of one that checks its times",
       {n(2), n(1), n(4), n(5)},
       greedy,
       times_first,
       "PC12",
       one},
      {"a boat of one that checks the people",
       {n(51), n(1)},
       greedy,
       times_first,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::out_of_range,
       1},
      {"a boat of one with a bad time",
       {n(2), n(1), n(4), word},
       greedy,
       times_first,
       "PC12",
       refused,
       asked_value::time,
       2,
       refusal_kind::not_a_number},
      {"people's range before the capacity's",
       {n(51), n(0)},
       greedy,
       at_once,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::out_of_range,
       1},
      {"capacity's range before the times",
       {n(3), n(-1)},
       greedy,
       at_once,
       "PC",
       refused,
       asked_value::capacity,
       0,
       refusal_kind::out_of_range,
       2},
      {"a capacity beyond 32 bits",
       {n(3), huge},
       greedy,
       at_once,
       "PC",
       refused,
       asked_value::capacity,
       0,
       refusal_kind::out_of_range,
       2},
      {"each time checked as it is read",
       {n(3), n(2), n(1), n(-1), word},
       plan_mode::shortest,
       at_once,
       "PC12",
       refused,
       asked_value::time,
       2,
       refusal_kind::out_of_range,
       0},
      {"a negative time in a greedy plan",
       {n(1), n(2), n(-1)},
       greedy,
       at_once,
       "PC1",
       plan},
      {"the numbers end",
       {n(3), n(2), n(1)},
       greedy,
       at_once,
       "PC12",
       refused,
       asked_value::time,
       2,
       refusal_kind::missing},
      // No time at all, where the people are the count of the times, is
      // refused where the count is checked, in words of its own.
      {"no time asked for",
       {n(0), n(2)},
       greedy,
       times_first,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::out_of_range,
       1},
      {"no time counted",
       {n(0), n(2)},
       greedy,
       times_first,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::no_times,
       0,
       true},
      {"no time counted, for a boat of one and a capacity out of range",
       {n(0), n(-4)},
       greedy,
       times_first,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::no_times,
       0,
       true},
      {"no time counted, for a boat of one",
       {n(0), n(1)},
       greedy,
       times_first,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::no_times,
       0,
       true},
      {"no time counted, after the capacity as a number",
       {n(0), word},
       greedy,
       times_first,
       "PC",
       refused,
       asked_value::capacity,
       0,
       refusal_kind::not_a_number,
       0,
       true},
      {"too many times counted",
       {n(51), n(2)},
       greedy,
       times_first,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::out_of_range,
       1,
       true},
      // The command line and a batch take larger groups than the dialogue.
      {"more people than the dialogue takes",
       {n(max_people), n(0)},
       greedy,
       at_once,
       "PC",
       refused,
       asked_value::capacity,
       0,
       refusal_kind::out_of_range,
       2,
       false,
       max_people},
      {"more people than any way in takes",
       {n(max_people + 1), n(2)},
       greedy,
       at_once,
       "PC",
       refused,
       asked_value::people,
       0,
       refusal_kind::out_of_range,
       1,
       true,
       max_people},
      {"a read fails",
       {n(3), failed},
       greedy,
       at_once,
       "PC",
       refused,
       asked_value::capacity,
       0,
       refusal_kind::unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_numbers source(c.script, c.counted, c.most);
    crossing_group group;
    const group_outcome o = read_group(&source, c.mode, c.rule, &group);
    EXPECT_EQ(c.asked, source.asked);
    EXPECT_EQ(c.verdict, o.verdict);
    if (c.verdict != refused) continue;
    EXPECT_EQ(c.value, o.refused.value);
    EXPECT_EQ(c.index, o.refused.index);
    EXPECT_EQ(c.kind, o.refused.kind);
    EXPECT_EQ(c.script[0].number, o.refused.people);
    if (c.kind == refusal_kind::out_of_range) {
      EXPECT_EQ(c.lowest, o.refused.range.lowest);
    }
    if (c.value == asked_value::people &&
        c.kind == refusal_kind::out_of_range) {
      EXPECT_EQ(c.most, o.refused.range.highest);
    }
    EXPECT_EQ(c.kind == refusal_kind::unreadable ? EIO : 0, o.refused.error);
  }
}

// As for a person at a console: each value is checked as soon as it is
// read, and a slip is asked for again, as often as it comes, with what was
// accepted kept; the end of the numbers or a failed read still ends it.
TEST(GroupRulesTest, AsksAgainForEachSlipAsSoonAsItIsRead) {
  const auto plan = group_verdict::plan;
  const auto refused = group_verdict::refused;
  static const struct {
    const char* name;
    std::vector<answer> script;
    plan_mode mode;
    const char* asked;
    group_verdict verdict;
    std::vector<int32_t> group;  // people, capacity and times, for a plan
    refusal_kind kind = refusal_kind::missing;  // for a refusal
  } cases[] = {
      {"the people's range before the capacity, any number of times",
       {n(51), n(0), word, huge, n(2), n(2), n(1), n(5)},
       plan_mode::greedy,
       "P!P!P!P!PC12",
       plan,
       {2, 2, 1, 5}},
      {"a boat of one after slips",
       {n(100), n(3), n(0), huge, n(1)},
       plan_mode::greedy,
       "P!PC!C!C",
       group_verdict::boat_of_one,
       {}},
      {"times from the one refused on",
       {n(3), n(2), n(1), n(-1), word, n(4), word, n(9)},
       plan_mode::shortest,
       "PC12!2!23!3",
       plan,
       {3, 2, 1, 4, 9}},
      {"the numbers end after a slip",
       {n(2), n(2), word},
       plan_mode::greedy,
       "PC1!1",
       refused,
       {},
       refusal_kind::missing},
      {"a failed read is no slip",
       {n(2), word, failed},
       plan_mode::greedy,
       "PC!C",
       refused,
       {},
       refusal_kind::unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_numbers source(c.script);
    crossing_group group;
    const group_outcome o =
        read_group(&source, c.mode, boat_of_one_rule::answer_at_once, &group,
                   slip_rule::ask_again);
    EXPECT_EQ(c.asked, source.asked);
    EXPECT_EQ(c.verdict, o.verdict);
    if (c.verdict == refused) {
      EXPECT_EQ(c.kind, o.refused.kind);
    }
    if (c.verdict != plan) continue;
    std::vector<int32_t> read{group.people, group.capacity};
    read.insert(read.end(), group.given, group.given + group.people);
    EXPECT_EQ(c.group, read);
  }
}

scripted_name named(const std::string& text) {
  return scripted_name{true, text};
}
const scripted_name unnamed{false, ""};

TEST(GroupRulesTest, ChecksEachNameBeforeItsTimeInTheDocumentedOrder) {
  const auto at_once = boat_of_one_rule::answer_at_once;
  const auto times_first = boat_of_one_rule::check_times_first;
  const auto plan = group_verdict::plan;
  const auto refused = group_verdict::refused;
  const auto name = asked_value::name;
  const auto time = asked_value::time;
  static const struct {
    const char* case_name;
    std::vector<scripted_name> names;  // one a time; the times are 2, 4, ...
    boat_of_one_rule rule;
    const char* asked;
    group_verdict verdict;
    asked_value value = asked_value::people;  // of the refusal
    int32_t index = 0;
    refusal_kind kind = refusal_kind::missing;
    int32_t capacity = 2;
  } cases[] = {
      {"named",
       {named("Ann"), named("Bob"), named("Cal")},
       at_once,
       "PCn11n22n33",
       plan},
      {"past ASCII, with a no-break space and a dash inside",
       {named("Jos\xc3\xa9"), named("Zo\xc3\xab\xc2\xa0-#"),
        named("\xf0\x9f\x99\x82")},
       at_once,
       "PCn11n22n33",
       plan},
      {"a name is asked for before its time",
       {named("Ann"), named(""), named("Cal")},
       at_once,
       "PCn11n2",
       refused,
       name,
       2,
       refusal_kind::empty},
      {"every time named once the first is",
       {named("Ann"), unnamed, unnamed},
       at_once,
       "PCn11n2",
       refused,
       time,
       2,
       refusal_kind::no_name},
      {"no time named once the first is not",
       {unnamed, unnamed, named("Cal")},
       at_once,
       "PCn11n22n3",
       refused,
       time,
       3,
       refusal_kind::stray_name},
      {"the length before the encoding",
       {named(std::string(33, '\xff'))},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::too_long},
      {"32 bytes are not too long",
       {named(std::string(32, 'x')), named(std::string(30, 'x') + "\xc3\xa9"),
        named("y")},
       at_once,
       "PCn11n22n33",
       plan},
      {"the encoding before the characters",
       {named("\x01\xff")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::not_utf8},
      {"a surrogate is no UTF-8",
       {named("\xed\xa0\x80")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::not_utf8},
      {"whitespace before control characters",
       {named("a\x01\tb")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_whitespace},
      {"a space",
       {named("Ann Lee")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_whitespace},
      {"a control character before a comma",
       {named(",\x7f")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_control},
      {"a C1 control character",
       {named("a\xc2\x9f")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_control},
      {"a NUL",
       {named(std::string("a\0", 2))},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_control},
      {"a control character before a noncharacter",
       {named("\xef\xbf\xbf\x01")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_control},
      {"a noncharacter before a comma",
       {named(",\xef\xbf\xbe")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_noncharacter},
      {"a noncharacter past the first plane",
       {named("a\xf4\x8f\xbf\xbf")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_noncharacter},
      {"a comma before the first character",
       {named("-a,b")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::holds_comma},
      {"a dash first",
       {named("-a")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::begins_with_dash},
      {"a hash first",
       {named("#a")},
       at_once,
       "PCn1",
       refused,
       name,
       1,
       refusal_kind::begins_with_hash},
      {"a name's own rules before the others'",
       {named("Ann"), named("-a")},
       at_once,
       "PCn11n2",
       refused,
       name,
       2,
       refusal_kind::begins_with_dash},
      {"a name used twice",
       {named("Ann"), named("ann"), named("Ann")},
       at_once,
       "PCn11n22n3",
       refused,
       name,
       3,
       refusal_kind::used_twice},
      {"a boat of one answered at once reads no name",
       {named(""), named("")},
       at_once,
       "PC",
       group_verdict::boat_of_one,
       asked_value::people,
       0,
       refusal_kind::missing,
       1},
      {"a boat of one that checks its times checks its names",
       {named("Ann"), named("Ann"), named("Cal")},
       times_first,
       "PCn11n2",
       refused,
       name,
       2,
       refusal_kind::used_twice,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.case_name);
    const int32_t people = static_cast<int32_t>(c.names.size());
    std::vector<answer> script = {n(people), n(c.capacity)};
    for (int32_t k = 1; k <= people; ++k) script.push_back(n(2 * k));
    scripted_numbers source(script, false, max_people, c.names);
    crossing_group group{};
    const group_outcome o =
        read_group(&source, plan_mode::greedy, c.rule, &group);
    EXPECT_EQ(c.asked, source.asked);
    EXPECT_EQ(c.verdict, o.verdict);
    if (c.verdict == plan) {
      EXPECT_TRUE(group.named);
      for (int32_t k = 0; k < people; ++k) {
        const person_name& kept = group.name_of[k];
        EXPECT_EQ(c.names[static_cast<size_t>(k)].text,
                  std::string(kept.text, static_cast<size_t>(kept.length)));
      }
    }
    if (c.verdict != refused) continue;
    EXPECT_EQ(c.value, o.refused.value);
    EXPECT_EQ(c.index, o.refused.index);
    EXPECT_EQ(c.kind, o.refused.kind);
    EXPECT_EQ(people, o.refused.people);
  }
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
      const int32_t place = k == c.people && c.repeated > 0 ? c.repeated : k;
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
      EXPECT_EQ(c.people, o.refused.index);
      EXPECT_EQ(refusal_kind::used_twice, o.refused.kind);
    } else {
      ASSERT_EQ(group_verdict::plan, o.verdict);
      const person_name& last = group.name_of[c.people - 1];
      EXPECT_EQ(names.back().text,
                std::string(last.text, static_cast<size_t>(last.length)));
    }
  }
}

// What an accepted group holds is what was read, in the order given.
TEST(GroupRulesTest, FillsTheGroupAsRead) {
  scripted_numbers source({n(3), n(9), n(7), n(-2), n(7)});
  crossing_group group;
  const group_outcome o = read_group(&source, plan_mode::greedy,
                                     boat_of_one_rule::answer_at_once, &group);
  ASSERT_EQ(group_verdict::plan, o.verdict);
  EXPECT_EQ(3, group.people);
  EXPECT_EQ(9, group.capacity);
  EXPECT_EQ((std::vector<int32_t>{7, -2, 7}),
            std::vector<int32_t>(group.given, group.given + 3));
}

}  // namespace
