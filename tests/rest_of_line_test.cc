// The rest of a line is skipped across blocks, its words counted whatever
// they hold, and nothing is read past its line feed.

#include "io/rest_of_line.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "io/input.h"
#include "support/memory_io.h"

namespace {

TEST(RestOfLineTest, CountsTheWordsUpToTheLineFeedAndUsesIt) {
  static const struct {
    const char* text;
    size_t block;
    int64_t words;
    const char* left;  // for the next reader
    int reads;         // of the source
  } cases[] = {
      {"\n2 3\n", 4096, 0, "2 3\n", 1},
      {" 7 8\n9", 4096, 2, "9", 1},
      {"x,y\t-10 1e3\r\nnext", 4096, 3, "next", 1},
      {"\r\n", 4096, 0, "", 1},
      // A line as a console hands it over, and the next one not yet typed.
      {"5 6\nlater\n", 4, 2, "later\n", 1},
      {" 12 345  6789 \n0", 2, 3, "0", 8},
      {"  a b", 4096, 2, "", 2},
      {"", 4096, 0, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " in blocks of " +
                 std::to_string(c.block));
    memory_source source(c.text, c.block);
    input in(&source);
    EXPECT_EQ(c.words, skip_rest_of_line(&in));
    EXPECT_EQ(c.reads, source.reads);
    std::string left;
    while (in.fill()) {
      left.append(in.begin(), in.end());
      in.use(static_cast<int32_t>(in.end() - in.begin()));
    }
    EXPECT_EQ(c.left, left);
  }
}

}  // namespace
