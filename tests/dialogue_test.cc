#include "app/dialogue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "format/format.h"
#include "io/input.h"
#include "io/output.h"
#include "plan/plan_mode.h"
#include "support/dialogue_cases.h"
#include "support/memory_io.h"

namespace {

// Counts the key waits in the int that it is handed.
void count_key_press(void* count) { ++*static_cast<int*>(count); }

struct outcome {
  int status;
  std::string output;
  int key_presses;
};

outcome run(const std::string& input, plan_mode mode = plan_mode::greedy) {
  int key_presses = 0;
  std::string output;
  const int status = run_dialogue_on(input, &output, mode, trip_format::text,
                                     {count_key_press, &key_presses});
  return outcome{status, output, key_presses};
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
      // Only a batch passes a byte order mark; the dialogue takes none.
      {"\xef\xbb\xbf"
       "4 2 1 2 5 10",
       "P", 1, people_number},
      {"2147483648", "P", 1,
       "the number of people is out of range; it must be from 1 to 50"},
      // One digit past the range, which a reader that stops growing the
      // number one digit too early would take for the largest value.
      {"21474836470", "P", 1,
       "the number of people is out of range; it must be from 1 to 50"},
      {"4 -21474836480", "PC", 1,
       "the capacity of the boat is out of range; it must be from 2 to "
       "2147483647"},
      {"4 " + std::string(5000, '9'), "PC", 1,
       "the capacity of the boat is out of range; it must be from 2 to "
       "2147483647"},
      {"4 2 1 2 -" + std::string(9000, '8'), "PCT", 1,
       "time 3 of 4 is out of range; it must be from -2147483648 to "
       "2147483647"},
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
      {" \n\t\r\v\f\n", "P", 1, "the input ended before the number of people"},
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

// Leading zeros are no reason to refuse a number, however many there are,
// and every kind of whitespace separates numbers, even across the blocks in
// which the input arrives.
TEST(DialogueTest, ReadsNumbersAcrossBlocksAndEveryWhitespace) {
  static const struct {
    std::string input;
    size_t block;
  } cases[] = {
      {"4\v2\f1\t2\r5\n10", 4096},
      {"4 2 1 2 5 10", 1},
      {"+4 0002 " + std::string(6000, '0') + "1 2 5 " + std::string(9, '0') +
           "10",
       4096},
      {"4 2 1 2 5 " + std::string(4090, '0') + "10 ", 4096},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 40) + " in blocks of " +
                 std::to_string(c.block));
    memory_source source(c.input, c.block);
    memory_sink sink;
    input in(&source);
    output out(&sink, flush_mode::at_line_ends);
    EXPECT_EQ(exit_ok,
              run_dialogue(&in, &out, {no_key, nullptr}, plan_request{}));
    EXPECT_EQ(dialogue_cases[0].output, sink.taken);
  }
}

// What was left in a source when the key wait came.
struct rest_at_key {
  const memory_source* source;
  std::string rest;
};
void note_rest_at_key(void* note) {
  auto* n = static_cast<rest_at_key*>(note);
  n->rest = n->source->rest();
}

// From a file the next reader starts right after the last digit needed, on
// both ways out; a pipe cannot take back what was read ahead.
TEST(DialogueTest, HandsBackWhatFollowsTheLastNumberWhereItCan) {
  static const struct {
    const char* input;
    bool seekable;
    const char* rest;
  } cases[] = {
      {"2 2\n8 3 rest\nof it", true, " rest\nof it"},
      {"2 2\n8 3", true, ""},
      {"7 1\nno times are read", true, "\nno times are read"},
      {"2 2\n8 3 rest\nof it", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.seekable ? "file: " : "pipe: ") + c.input);
    memory_source source(c.input, 4096, c.seekable);
    memory_sink sink;
    input in(&source);
    output out(&sink, flush_mode::at_line_ends);
    rest_at_key note{&source, "(no key wait)"};
    EXPECT_EQ(exit_ok, run_dialogue(&in, &out, {note_rest_at_key, &note},
                                    plan_request{}));
    EXPECT_EQ(c.rest, note.rest) << "handed back by the time of the key";
  }
}

// Hands out its text in one read, then fails every read with one error.
class failing_source final : public byte_source {
 public:
  failing_source(std::string text, int error)
      : text_(std::move(text)), error_(error) {}
  int32_t read_some(char* data, int32_t size, int* error) override {
    if (text_.empty()) {
      ++failed_reads;
      *error = error_;
      return -1;
    }
    EXPECT_LE(text_.size(), static_cast<size_t>(size));
    text_.copy(data, text_.size());
    const auto count = static_cast<int32_t>(text_.size());
    text_.clear();
    return count;
  }

  int failed_reads = 0;

 private:
  std::string text_;
  int error_;
};

// A read that fails ends the input, but the dialogue says that it could not
// be read, in the system's words, rather than that it ended; a token that
// ran up to the failure may have been cut short, so it is not taken.
TEST(DialogueTest, ReportsAReadThatFailsInTheSystemsWords) {
  static const struct {
    const char* input;
    int error;
    const char* prompts;  // the prompts written before, or the whole output
    int status;
  } cases[] = {
      {"", EISDIR, ASK_PEOPLE, 1},
      {"4\n2\n1 2 ", EIO, ASK_PEOPLE ASK_CAPACITY ASK_TIMES, 1},
      {"4\n2\n1 2", EAGAIN, ASK_PEOPLE ASK_CAPACITY ASK_TIMES, 1},
      {"4", EIO, ASK_PEOPLE, 1},
      {"4 2 1 2 5 10\n", EIO, dialogue_cases[0].output, 0},
      {"4 1", EIO, ASK_PEOPLE ASK_CAPACITY, 1},
      {"4 1 ", EIO,
       ASK_PEOPLE ASK_CAPACITY
       "\nNo solution. Becuase,boat capacity is only one.\n",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " then " + std::strerror(c.error));
    failing_source source(c.input, c.error);
    memory_sink sink;
    input in(&source);
    output out(&sink, flush_mode::at_line_ends);
    int key_presses = 0;
    EXPECT_EQ(c.status, run_dialogue(&in, &out, {count_key_press, &key_presses},
                                     plan_request{}));
    out.flush();
    const std::string expected = c.status == 0
                                     ? std::string(c.prompts)
                                     : c.prompts +
                                           std::string(
                                               "\nError: the input could not "
                                               "be read: ") +
                                           std::strerror(c.error) + "\n";
    EXPECT_EQ(expected, sink.taken);
    EXPECT_EQ(1, key_presses);
    EXPECT_EQ(c.status == 0 ? 0 : 1, source.failed_reads)
        << "a failed input is read once";
  }
}

// A console that shows what has been handed to it, and an input that notes
// what the console showed each time the program had to wait for input.
class typed_lines final : public byte_source {
 public:
  typed_lines(std::vector<std::string> lines, const memory_sink* console)
      : lines_(std::move(lines)), console_(console) {}
  int32_t read_some(char* data, int32_t size, int*) override {
    if (next_ == lines_.size()) return 0;
    shown_at_waits.push_back(console_->taken);
    const std::string& line = lines_[next_++];
    EXPECT_LE(line.size(), static_cast<size_t>(size));
    line.copy(data, line.size());
    return static_cast<int32_t>(line.size());
  }
  bool seek_back(int32_t) override { return false; }

  std::vector<std::string> shown_at_waits;

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  const memory_sink* console_;
};

// What a console showed when the key wait came.
struct shown_at_key {
  const memory_sink* console;
  std::string shown;
};
void note_console_at_key_press(void* note) {
  auto* n = static_cast<shown_at_key*>(note);
  n->shown = n->console->taken;
}

// Every prompt is on the console before the program waits, and every line
// end that the program writes goes out at once: the newline that opens the
// capacity prompt is part of that prompt.
TEST(DialogueTest, ShowsEveryPromptBeforeTheWaitAndEveryLineAsItEnds) {
  memory_sink console;
  typed_lines typed({"4\n", "2\n", "1 2 5 10\n"}, &console);
  input in(&typed);
  output out(&console, flush_mode::at_line_ends);
  shown_at_key note{&console, "(no key wait)"};
  EXPECT_EQ(exit_ok, run_dialogue(&in, &out, {note_console_at_key_press, &note},
                                  plan_request{}));
  const std::vector<std::string> expected_waits = {
      ASK_PEOPLE, ASK_PEOPLE ASK_CAPACITY, ASK_PEOPLE ASK_CAPACITY ASK_TIMES};
  EXPECT_EQ(expected_waits, typed.shown_at_waits);
  EXPECT_EQ(dialogue_cases[0].output, note.shown);
  const std::vector<std::string> expected_hand_overs = {
      "Enter number of people: ",
      "\nCapacity of boat: ",
      "\n",
      "Enter time:\n",
      "\n",
      "Go: 1 2 \n",
      "Return: 1\n",
      "Go: 10 5 \n",
      "Return: 2\n",
      "Go: 1 2 \n",
      "\n",
      "Minimum time required: 17\n",
      "\n"};
  EXPECT_EQ(expected_hand_overs, console.hand_overs);
}

// At a console, an error line and the prompt asked again are shown before
// the program waits again, and what followed a slip on its line is never
// taken: the 2 after "four" would otherwise be the capacity, read without
// a wait.
TEST(DialogueTest, AtAConsoleShowsEachPromptAskedAgainBeforeTheWait) {
  memory_sink console;
  typed_lines typed({"four 2\n", "4\n", "2\n", "1 x 5\n", "2 5 10 11\n"},
                    &console);
  input in(&typed);
  output out(&console, flush_mode::at_line_ends);
  shown_at_key note{&console, "(no key wait)"};
  EXPECT_EQ(exit_ok, run_dialogue(&in, &out, {note_console_at_key_press, &note},
                                  plan_request{}, input_origin::console));
  const std::string people_again = ASK_PEOPLE
      "\nError: the number of people is not a whole number.\n"
      "Enter number of people: ";
  const std::string times_again =
      people_again + ASK_CAPACITY ASK_TIMES
      "\nError: time 2 of 4 is not a whole number.\nEnter times 2 to 4: ";
  const std::vector<std::string> expected_waits = {
      ASK_PEOPLE, people_again, people_again + ASK_CAPACITY,
      people_again + ASK_CAPACITY ASK_TIMES, times_again};
  EXPECT_EQ(expected_waits, typed.shown_at_waits);
  EXPECT_EQ(
      times_again +
          "\n1 more number was typed than people; it was not used.\n"
          "\nGo: 1 2 \nReturn: 1\nGo: 10 5 \nReturn: 2\nGo: 1 2 " TOTAL(17),
      note.shown);
}

}  // namespace
