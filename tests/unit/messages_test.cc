// The words of the program's messages: the quoting of a word the user gave,
// the refusals of a value, and the whole help, which golden/help.txt holds.

#include "app/messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "app/exit_status.h"
#include "app/group_rules.h"
#include "app/program.h"
#include "io/number_reader.h"
#include "io/output.h"
#include "plan/group.h"
#include "support/in_process_run.h"
#include "support/memory_io.h"

namespace {

std::string quoted(const std::string& word) {
  memory_sink sink;
  output out(&sink, flush_mode::when_full);
  write_quoted(&out, word.c_str());
  out.flush();
  return sink.taken;
}

// Every byte that is not printable ASCII is escaped, and so are the quote
// and the backslash, so that the quoting reads back one way only.
TEST(MessagesTest, QuotesAWordOnOneLineWithNoControlByte) {
  static const struct {
    std::string word;
    const char* quoted;
  } cases[] = {
      {"--opt", "'--opt'"},
      {"", "''"},
      {"a b~", "'a b~'"},
      {"--x\ny", "'--x\\ny'"},
      {"\t\r", "'\\t\\r'"},
      {"\x1b[2J", "'\\x1b[2J'"},
      {"\x01\x1f\x7f", "'\\x01\\x1f\\x7f'"},
      {"\xff\x80", "'\\xff\\x80'"},
      {"\xc3\xa9t\xc3\xa9", "'\\xc3\\xa9t\\xc3\\xa9'"},  // UTF-8 for "été"
      {"it's", "'it\\'s'"},
      {"a\\nb", "'a\\\\nb'"},
      {"\\x1b", "'\\\\x1b'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.word));
    const std::string text = quoted(c.word);
    EXPECT_EQ(c.quoted, text);
    for (const char byte : text) {
      EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << static_cast<int>(byte);
    }
  }
}

std::string refusal_words(const refusal& r) {
  memory_sink sink;
  output out(&sink, flush_mode::when_full);
  write_refusal(&out, r);
  out.flush();
  return sink.taken;
}

// The words alone, with no prefix and no line end, as a caller that puts
// them into a line of its own needs them.
TEST(MessagesTest, WritesTheWordsOfEachRefusalAlone) {
  const refusal_kind nan = refusal_kind::not_a_number;
  const refusal_kind range = refusal_kind::out_of_range;
  static const struct {
    refusal r;
    std::string words;
  } cases[] = {
      {{nan, asked_value::time, 2, 3, {0, 0}, 0},
       "time 2 of 3 is not a whole number."},
      {{nan, asked_value::people, 0, 0, {1, 50}, 0},
       "the number of people is not a whole number."},
      {{range, asked_value::capacity, 0, 4, {2, 2147483647}, 0},
       "the capacity of the boat is out of range; it must be from 2 to "
       "2147483647."},
      {{range, asked_value::time, 1, 1, {-2147483647 - 1, 2147483647}, 0},
       "time 1 of 1 is out of range; it must be from -2147483648 to "
       "2147483647."},
      {{refusal_kind::missing, asked_value::time, 3, 4, {0, 0}, 0},
       "the input ended before time 3 of 4."},
      {{refusal_kind::unreadable, asked_value::people, 0, 0, {1, 50}, EIO},
       std::string("the input could not be read: ") + std::strerror(EIO)},
      {{refusal_kind::unreadable, asked_value::time, 1, 2, {0, 0}, 0},
       "the input could not be read"},
      {{refusal_kind::no_times, asked_value::people, 0, 0, {1, 50}, 0},
       "the line holds a capacity and no TIME."},
      {{refusal_kind::no_name, asked_value::time, 3, 4, {0, 0}, 0},
       "time 3 of 4 has no name, but time 1 has one."},
      {{refusal_kind::stray_name, asked_value::time, 2, 4, {0, 0}, 0},
       "time 2 of 4 has a name, but time 1 has none."},
      {{refusal_kind::empty, asked_value::name, 1, 2, {0, 0}, 0},
       "name 1 of 2 is empty."},
      {{refusal_kind::too_long, asked_value::name, 2, 2, {0, 0}, 0},
       "name 2 of 2 is longer than 32 bytes."},
      {{refusal_kind::not_utf8, asked_value::name, 5, 9, {0, 0}, 0},
       "name 5 of 9 is not valid UTF-8."},
      {{refusal_kind::holds_whitespace, asked_value::name, 1, 1, {0, 0}, 0},
       "name 1 of 1 holds whitespace."},
      {{refusal_kind::holds_control, asked_value::name, 1, 1, {0, 0}, 0},
       "name 1 of 1 holds a control character."},
      {{refusal_kind::holds_noncharacter, asked_value::name, 2, 3, {0, 0}, 0},
       "name 2 of 3 holds a noncharacter."},
      {{refusal_kind::holds_comma, asked_value::name, 1, 1, {0, 0}, 0},
       "name 1 of 1 holds a comma."},
      {{refusal_kind::begins_with_dash, asked_value::name, 1, 1, {0, 0}, 0},
       "name 1 of 1 begins with '-'."},
      {{refusal_kind::begins_with_hash, asked_value::name, 1, 1, {0, 0}, 0},
       "name 1 of 1 begins with '#'."},
      {{refusal_kind::used_twice, asked_value::name, 3, 4, {0, 0}, 0},
       "name 3 of 4 is used twice."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(c.words, refusal_words(c.r));
  }
}

// The help as a reader diffs it, with the line ends that a Windows checkout
// may have given it taken back.
std::string golden_help() {
  std::ifstream file(RIVER_CROSSING_HELP_GOLDEN, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(file),
                   std::istreambuf_iterator<char>()};
  for (size_t at = text.find("\r\n"); at != std::string::npos;
       at = text.find("\r\n", at)) {
    text.erase(at, 1);
  }
  return text;
}

// Both spellings of the option give the whole help, and nothing else.
TEST(MessagesTest, HelpIsTheWholeText) {
  const std::string help = golden_help();
  ASSERT_NE("", help) << "cannot read " << RIVER_CROSSING_HELP_GOLDEN;
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const in_process_result run = run_in_process({option}, "4 2 1 2 5 10");
    EXPECT_EQ(exit_ok, run.status);
    EXPECT_EQ(help, run.out);
    EXPECT_EQ("", run.err);
    EXPECT_EQ(0, run.reads);
  }
}

// The help gives each limit as its constant holds it, so that raising one
// cannot leave the help saying the old one.
TEST(MessagesTest, HelpGivesTheLimitsOfTheConstants) {
  memory_sink sink;
  output out(&sink, flush_mode::when_full);
  write_help(&out);
  out.flush();
  const std::string said[] = {
      "A name has 1 to " + std::to_string(max_name_bytes) + " bytes",
      "1 to " + std::to_string(dialogue_max_people) + " people in the dialogue",
      "1 to " + std::to_string(max_people) + " as TIMEs",
      "times from " + std::to_string(INT32_MIN) + " to " +
          std::to_string(INT32_MAX) + ",",
  };
  for (const std::string& words : said) {
    EXPECT_NE(std::string::npos, sink.taken.find(words)) << words;
  }
}

}  // namespace
