// The reader of a batch's lines: a line of plain numbers is read in one pass,
// and every other line is left whole to the general readers.

#include "io/line_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "io/input.h"
#include "io/number_reader.h"
#include "support/memory_io.h"

namespace {

// Every number of the line as the general reader reads it, status and
// value, up to its end.
std::string read_generally(line_reader* lines) {
  std::string read;
  for (;;) {
    token_name name{};
    int32_t value = 0;
    const read_status status = lines->next_time(&name, &value);
    if (status == read_status::missing) return read;
    read += std::to_string(static_cast<int>(status)) + ":" +
            std::to_string(value) + (name.given ? "=" : "") + " ";
  }
}

// The one-pass read of a line, which the line "7" follows in every input
// but those that end without a line feed, takes exactly the line through
// its line feed, or nothing at all.
TEST(LineReaderTest, ReadsAPlainLineInOnePassAndLeavesAnyOtherWhole) {
  const std::string longer_than_a_block =
      "2" + std::string(input::block_size, ' ') + "1\n";
  // clang-format off
  const struct {
    std::string line;
    size_t block;                 // bytes a read
    int32_t count;                // what the one pass reads, or -1
    std::vector<int32_t> values;  // and the numbers it reads
  } cases[] = {
      {"2 1 5\n", 4096, 3, {2, 1, 5}},
      {" \t2,1\r\n", 4096, 2, {2, 1}},
      {"2\n", 4096, 1, {2}},
      {"2 \n", 4096, 1, {2}},
      {"2 007 999999999\n", 4096, 3, {2, 7, 999999999}},
      {"2 -1 +5\n", 4096, 3, {2, -1, 5}},
      {"1 2 3\n", 4096, 3, {1, 2, 3}},                  // as many as room
      {"1 2 3 4\n", 4096, -1, {}},                      // one past room
      {"2 1234567890\n", 4096, -1, {}},                 // ten digits
      {"2 A=1\n", 4096, -1, {}},                        // a name
      {"2 1x\n", 4096, -1, {}},
      {"2 1 # 3\n", 4096, -1, {}},
      {"2 - 1\n", 4096, -1, {}},
      {"2 1 5\n", 4, 3, {2, 1, 5}},                     // a number cut by a read
      {"2 1 5\n", 5, 3, {2, 1, 5}},                     // its line feed in the next
      {"2 1 5", 4096, -1, {}},                          // no line feed at the end
      {longer_than_a_block, 4096, -1, {}},
  };
  // clang-format on
  constexpr int32_t room = 3;
  for (const auto& c : cases) {
    const bool last = c.line.back() != '\n';
    const std::string text = last ? c.line : c.line + "7\n";
    SCOPED_TRACE(testing::Message() << "line \"" << c.line.substr(0, 20)
                                    << "\", " << c.block << " bytes a read");
    memory_source source(text, c.block);
    input in(&source);
    line_reader lines(&in);
    ASSERT_TRUE(lines.next_line());
    int32_t values[room + 1] = {};
    const int32_t count = lines.read_plain_numbers(values, room);
    ASSERT_EQ(c.count, count);
    if (count >= 0) {
      EXPECT_EQ(c.values, std::vector<int32_t>(values, values + count));
    } else {
      memory_source again(text, c.block);
      input fresh_in(&again);
      line_reader fresh(&fresh_in);
      ASSERT_TRUE(fresh.next_line());
      EXPECT_EQ(read_generally(&fresh), read_generally(&lines));
      lines.finish_line();
    }
    if (last) {
      EXPECT_FALSE(lines.next_line());
      continue;
    }
    ASSERT_TRUE(lines.next_line());
    EXPECT_EQ(2, lines.line_number());
    int32_t next = 0;
    EXPECT_EQ(read_status::ok, lines.next_number(&next));
    EXPECT_EQ(7, next);
  }
}

}  // namespace
