// The words of the program's messages: the quoting of a word the user gave,
// the refusals of a value, and the whole help.

#include "app/messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/exit_status.h"
#include "app/group_rules.h"
#include "app/program.h"
#include "io/output.h"
#include "support/memory_io.h"

namespace {

// Runs write_quoted into a sink in memory and hands back what arrived there. The word goes in as a
// C string, so it ends at its first zero byte and no case below can hold one.
std::string quoted(const std::string& word) {
  memory_sink sink;
  output out(&sink, flush_mode::when_full);
  write_quoted(&out, word.c_str());
  // The output may still hold the text in its buffer, so it has to be flushed before sink.taken is
  // read.
  out.flush();
  return sink.taken;
}

// Every byte that is not printable ASCII is escaped, and so are the quote
// and the backslash, so that the quoting reads back one way only.
TEST(MessagesTest, QuotesAWordOnOneLineWithNoControlByte) {
  // The expected texts are literals too, so each backslash in them is doubled: '--x\\ny' stands
  // for eight characters, quotes included. The last row and the "\x1b[2J" row belong together: a
  // typed backslash followed by x1b comes out with two backslashes, the real byte 0x1b with one,
  // so the two cannot be confused.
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
    // Checks the rule itself beside the exact text, so a wrong expected text in a new row cannot
    // let a raw byte pass. A byte such as 0xff fails whether char is signed (-1, below 0x20) or
    // unsigned (255, above 0x7e).
    for (const char byte : text) {
      // The cast makes a failure print the byte's number instead of the raw character.
      EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << static_cast<int>(byte);
    }
  }
}

// Takes the same path as quoted(), with write_refusal as the writer. Nothing is trimmed, so a
// stray prefix or line end would make the comparison fail.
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
  // The rows show which fields reach the words: a time is named by its place and the count, as in
  // "time 2 of 3", and the pair of limits is printed only for out_of_range. The last field is an
  // errno value; 0 leaves out the colon and the system's reason. The lowest limit is written as
  // -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(c.words, refusal_words(c.r));
  }
}

// Both spellings of the option give the whole help, and nothing else.
TEST(MessagesTest, HelpIsTheWholeText) {
  // Compared whole, so any change to the program's help has to be made here as well. Adjacent
  // literals join, so "(with " and "TIMEs)" are one line of the help.
  static const char help[] =
      "river_crossing [--optimal] [--format=text|table]\n"
      "river_crossing [--optimal | --compare] [--format=text|table|json|svg]\n"
      "               --capacity=C TIME...\n"
      "river_crossing --batch [--optimal | --compare] [--format=json]\n"
      "river_crossing -h | --help | --version\n"
      "\n"
      "Plans how a group crosses a river in one boat that somebody has to\n"
      "bring back, and prints every trip and the total time.  With no TIME,\n"
      "asks for the number of people, the capacity and each crossing time.\n"
      "\n"
      "Options:\n"
      "  -c, --capacity=C  the boat carries C; the TIMEs are the group\n"
      "  --format=F        text (the default), table, or with TIMEs json or\n"
      "                    svg (a picture of the crossing)\n"
      "  --optimal         print a shortest crossing, not the greedy plan\n"
      "  --compare         print the greedy plan, then a shortest (with "
      "TIMEs)\n"
      "  --batch           plan each line of standard input (C TIME...) as a\n"
      "                    group, and write one JSON object a line\n"
      "  -h, --help        show this help and exit\n"
      "  --version         show the version and exit\n"
      "\n"
      "Limits:\n"
      "  1 to 50 people; times from -2147483648 to 2147483647, and from 0\n"
      "  with --optimal, --compare or --format=svg\n"
      "\n"
      "Exit status:\n"
      "  0  the plan was printed, or the boat's capacity was 1; with --batch,\n"
      "     every group line was planned\n"
      "  1  a number was refused, or the input could not be read; with\n"
      "     --batch, some line was refused\n"
      "  2  the command line was refused\n"
      "  3  standard output could not be written\n";
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const char* argv[] = {"river_crossing", option};
    // A complete dialogue, four people and a boat of two, is ready to be read, so a program that
    // went on to ask for numbers would show it in its output and in in.reads.
    memory_source in("4 2 1 2 5 10");
    memory_sink out;
    memory_sink err;
    EXPECT_EQ(
        exit_ok,
        run_program(2, argv, program_io{&in, &out, &err, {no_key, nullptr}}));
    EXPECT_EQ(help, out.taken);
    EXPECT_EQ("", err.taken);
    // Help has to be answered before input is touched at all, not merely without using what was
    // read.
    EXPECT_EQ(0, in.reads);
  }
}

}  // namespace
