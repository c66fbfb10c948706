// The lines of a plan as the reader sees them, whatever the size of the
// reads that bring them: what each holds, its number and its words.

#include "io/plan_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "io/input.h"
#include "support/memory_io.h"

namespace {

// Each line that the reader stops at, as "L3 go [1] [2]", "L7 total 17" or
// "L2 other", one to a line; a word too long for the room as its first
// bytes and "+".
std::string read_all(const std::string& text, size_t block) {
  memory_source source(text, block);
  input in(&source);
  plan_reader reader(&in);
  std::string seen;
  plan_line kind = plan_line::other;
  while (reader.next_line(&kind)) {
    seen += "L" + std::to_string(reader.line_number());
    switch (kind) {
      case plan_line::go:
      case plan_line::back:
        seen += kind == plan_line::go ? " go" : " back";
        for (;;) {
          char word[4];
          const int32_t length = reader.next_word(word, 4);
          if (length == 0) break;
          seen +=
              " [" +
              std::string(word, static_cast<size_t>(length > 4 ? 4 : length)) +
              (length > 4 ? "+]" : "]");
        }
        break;
      case plan_line::total:
        seen += " total " + std::to_string(reader.stated_total());
        break;
      case plan_line::other:
        seen += " other";
        break;
    }
    seen += "\n";
  }
  return seen;
}

TEST(PlanReaderTest, ReadsEachLineAsItHolds) {
  // clang-format off
  const struct {
    std::string text;
    std::string seen;
  } cases[] = {
    {"Go: 1 2 \nReturn: 1\n", "L1 go [1] [2]\nL2 back [1]\n"},
    {"Go:\t1\t\t2\r\nReturn:\r\n", "L1 go [1] [2]\nL2 back\n"},
    {"\n \t\n\r\nGo: 1", "L4 go [1]\n"},
    {"Go:", "L1 go\n"},
    {"Go:1\nGo :1\n go: 1\n Go: 1\ngo: 1\n", "L1 other\nL2 other\nL3 other\nL4 other\nL5 other\n"},
    {"Return:x\nReturns: 1\nG\n", "L1 other\nL2 other\nL3 other\n"},
    {"Go: Ann Zo\xc3\xab Bartholomew\n", "L1 go [Ann] [Zo\xc3\xab] [Bart+]\n"},
    {std::string("Go: a\0b \0\n", 10), std::string("L1 go [a\0b] [\0]\n", 16)},
    {"Go: 1\r2\r\r\n", "L1 go [1\r2\r]\n"},
    {"Go: 1\r", "L1 go [1]\n"},
    {"Minimum time required: 17\n", "L1 total 17\n"},
    {"Minimum time required:\t0017 \t\r\n", "L1 total 17\n"},
    {"Minimum time required: 9223372036854775807", "L1 total 9223372036854775807\n"},
    {"Minimum time required: 9223372036854775808\n", "L1 other\n"},
    {"Minimum time required:17\nMinimum time required: \nMinimum time required: -1\nMinimum time required: 1 2\n",
     "L1 other\nL2 other\nL3 other\nL4 other\n"},
    {"\xef\xbb\xbfGo: 1\n", "L1 go [1]\n"},
    {"\xef\xbb\xbf\nGo: 1\n", "L2 go [1]\n"},
    {"\xef\xbb\n", "L1 other\n"},
    {"\xef\xbb\xbf\xef\xbb\xbfGo: 1\n", "L1 other\n"},
    {"Go: 1\n\xef\xbb\xbfGo: 1\n", "L1 go [1]\nL2 other\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (const size_t block : {size_t{1}, size_t{2}, size_t{3}, size_t{4096}}) {
      SCOPED_TRACE(c.text + " in reads of " + std::to_string(block));
      EXPECT_EQ(c.seen, read_all(c.text, block));
    }
  }
}

// A line of any length is read as it passes, one word at a time.
TEST(PlanReaderTest, ReadsLinesOfAnyLength) {
  const std::string blanks(300000, ' ');
  const std::string word(300000, 'w');
  EXPECT_EQ("L1 go [1] [wwww+] [2]\nL2 back [3]\n",
            read_all("Go:" + blanks + "1 " + word + blanks + "2" + blanks +
                         "\nReturn: 3",
                     4096));
  EXPECT_EQ("L1 other\nL2 go\n", read_all(word + "\nGo:" + blanks, 4096));
}

}  // namespace
