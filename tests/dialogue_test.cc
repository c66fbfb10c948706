#include "dialogue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "dialogue_cases.h"

namespace {

int key_presses = 0;
void count_key_press() { ++key_presses; }

struct outcome {
  int status;
  std::string output;
  int key_presses;
};

outcome run(const std::string& input, plan_mode mode = plan_mode::greedy) {
  std::istringstream in(input);
  std::ostringstream out;
  key_presses = 0;
  const int status = run_dialogue(in, out, count_key_press, mode);
  return outcome{status, out.str(), key_presses};
}

TEST(DialogueTest, WholeDialogues) {
  for (const dialogue_case& c : dialogue_cases) {
    SCOPED_TRACE(c.name);
    const outcome o = run(c.input);
    EXPECT_EQ(c.output, o.output);
    EXPECT_EQ(c.status, o.status);
    EXPECT_EQ(1, o.key_presses);
  }
  for (const dialogue_case& c : shortest_dialogue_cases) {
    SCOPED_TRACE(std::string("shortest: ") + c.name);
    const outcome o = run(c.input, plan_mode::shortest);
    EXPECT_EQ(c.output, o.output);
    EXPECT_EQ(c.status, o.status);
    EXPECT_EQ(1, o.key_presses);
  }
}

TEST(DialogueTest, RefusesInputOutsideTheDocumentedRange) {
  static const char people_number[] =
      "the number of people is not a whole number";
  static const char time_2[] = "time 2 of 2 is not a whole number";
  static const struct {
    std::string input;
    const char* prompts;  // P, PC or PCT: the prompts written before
    int status;
    const char* message;
  } cases[] = {
      {"abc", "P", 1, people_number},
      {"4.0 2", "P", 1, people_number},
      {"1e3", "P", 1, people_number},
      {"0x10", "P", 1, people_number},
      {"5x 2", "P", 1, people_number},
      {"--4", "P", 1, people_number},
      {"-", "P", 1, people_number},
      {"+ 4", "P", 1, people_number},
      {std::string("4\0 2", 4), "P", 1, people_number},
      {"\xd9\xa3 2", "P", 1, people_number},      // ARABIC-INDIC DIGIT THREE
      {"\xef\xbc\x94 2", "P", 1, people_number},  // FULLWIDTH DIGIT FOUR
      {"2147483648", "P", 1,
       "the number of people is out of range; it must be from 1 to 50"},
      {"-2147483649", "P", 1,
       "the number of people is out of range; it must be from 1 to 50"},
      {"0 2", "PC", 1,
       "the number of people is out of range; it must be from 1 to 50"},
      {"-3 2", "PC", 1,
       "the number of people is out of range; it must be from 1 to 50"},
      {"51 2", "PC", 1,
       "the number of people is out of range; it must be from 1 to 50"},
      {"4 two", "PC", 1, "the capacity of the boat is not a whole number"},
      {"4 99999999999", "PC", 1,
       "the capacity of the boat is out of range; it must be from 2 to "
       "2147483647"},
      {"4 0", "PC", 1,
       "the capacity of the boat is out of range; it must be from 2 to "
       "2147483647"},
      {"4 -2147483648", "PC", 1,
       "the capacity of the boat is out of range; it must be from 2 to "
       "2147483647"},
      {"2 2 1 x", "PCT", 1, time_2},
      {"2 2 1 10abc", "PCT", 1, time_2},
      {"2 2 1 -2147483649", "PCT", 1,
       "time 2 of 2 is out of range; it must be from -2147483648 to "
       "2147483647"},
      {"", "P", 1, "the input ended before the number of people"},
      {" \n\t\r\n", "P", 1, "the input ended before the number of people"},
      {"4", "PC", 1, "the input ended before the capacity of the boat"},
      {"4 2 1 2", "PCT", 1, "the input ended before time 3 of 4"},
      // Capacity 1 is answered as always, whatever the number of people.
      {"100 1", "PC", 0, "No solution. Becuase,boat capacity is only one"},
      {"-7 1", "PC", 0, "No solution. Becuase,boat capacity is only one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input \"" + c.input + "\"");
    std::string expected = ASK_PEOPLE;
    if (c.prompts[1] == 'C') expected += ASK_CAPACITY;
    if (c.prompts[1] == 'C' && c.prompts[2] == 'T') expected += ASK_TIMES;
    const std::string line = c.message + std::string(".\n");
    expected += c.status == 0 ? "\n" + line : "\nError: " + line;
    const outcome o = run(c.input);
    EXPECT_EQ(expected, o.output);
    EXPECT_EQ(c.status, o.status);
    EXPECT_EQ(1, o.key_presses);
  }
}

TEST(DialogueTest, LeavesWhatFollowsTheLastNumberUnread) {
  std::istringstream in("2 2\n8 3 rest\nof it");
  std::ostringstream out;
  EXPECT_EQ(exit_ok, run_dialogue(in, out, count_key_press, plan_mode::greedy));
  const std::string rest(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(" rest\nof it", rest);
}

// A console that shows only what has been flushed to it, and an input that
// notes what the console showed each time the program had to wait for input.
class console_buf final : public std::streambuf {
 public:
  std::string shown;
  std::vector<std::string> shown_at_waits;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      pending_ += traits_type::to_char_type(c);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    shown += pending_;
    pending_.clear();
    return 0;
  }

 private:
  std::string pending_;
};

class typed_lines final : public std::streambuf {
 public:
  typed_lines(std::vector<std::string> lines, console_buf* console)
      : lines_(std::move(lines)), console_(console) {}

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    console_->shown_at_waits.push_back(console_->shown);
    std::string& line = lines_[next_++];
    setg(&line[0], &line[0], &line[0] + line.size());
    return traits_type::to_int_type(line[0]);
  }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  console_buf* console_;
};

console_buf* shown_console = nullptr;
std::string shown_at_key_press;
void note_console_at_key_press() { shown_at_key_press = shown_console->shown; }

TEST(DialogueTest, EveryPromptIsShownBeforeTheWaitAndTheTotalBeforeTheKey) {
  console_buf console;
  typed_lines typed({"4\n", "2\n", "1 2 5 10\n"}, &console);
  std::istream in(&typed);
  std::ostream out(&console);
  shown_console = &console;
  EXPECT_EQ(exit_ok, run_dialogue(in, out, note_console_at_key_press,
                                  plan_mode::greedy));
  const std::vector<std::string> expected_waits = {
      ASK_PEOPLE, ASK_PEOPLE ASK_CAPACITY, ASK_PEOPLE ASK_CAPACITY ASK_TIMES};
  EXPECT_EQ(expected_waits, console.shown_at_waits);
  EXPECT_EQ(dialogue_cases[0].output, shown_at_key_press);
}

}  // namespace
