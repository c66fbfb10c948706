// UTF-8 as names must be: the encodings that another decoder could read
// otherwise than the program does are refused, each at its edge, and text
// is measured in code points.

#include "io/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(Utf8Test, TakesWellFormedTextAloneAndCountsItsCodePoints) {
  static const struct {
    std::string text;
    bool valid;
    int32_t code_points;  // for valid text
  } cases[] = {
      {"", true, 0},
      {"Ann", true, 3},
      {"Jos\xc3\xa9", true, 4},                       // José
      {"Zo\xc3\xab", true, 3},                        // Zoë
      {"\xe6\xbc\xa2\xe5\xad\x97", true, 2},          // two CJK letters
      {"\xf0\x9f\x99\x82", true, 1},                  // U+1F642
      {std::string("a\0b", 3), true, 3},              // NUL is UTF-8 too
      {"\xc2\x80\xdf\xbf", true, 2},                  // U+0080, U+07FF
      {"\xe0\xa0\x80\xef\xbf\xbf", true, 2},          // U+0800, U+FFFF
      {"\xed\x9f\xbf\xee\x80\x80", true, 2},          // around the surrogates
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true, 2},  // U+10000, U+10FFFF
      {"\x80", false, 0},                             // a lone continuation
      {"a\xbf", false, 0},
      {"\xc0\xaf", false, 0},          // an overlong '/'
      {"\xc1\xbf", false, 0},          // overlong
      {"\xe0\x9f\xbf", false, 0},      // overlong U+07FF
      {"\xf0\x8f\xbf\xbf", false, 0},  // overlong U+FFFF
      {"\xed\xa0\x80", false, 0},      // the first surrogate
      {"\xed\xbf\xbf", false, 0},      // the last surrogate
      {"\xf4\x90\x80\x80", false, 0},  // U+110000
      {"\xf5\x80\x80\x80", false, 0},
      {"\xff", false, 0},
      {"Jos\xc3", false, 0},  // cut short at the end
      {"\xe6\xbc", false, 0},
      {"\xf0\x9f\x99", false, 0},
      {"\xc3\x41", false, 0},  // a lead without its continuation
      {"\xe6\xbc\x41", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    const auto length = static_cast<int32_t>(c.text.size());
    EXPECT_EQ(c.valid, is_valid_utf8(c.text.data(), length));
    if (c.valid) {
      EXPECT_EQ(c.code_points, count_code_points(c.text.data(), length));
    }
  }
}

// A sequence that runs past the length given is cut short, whatever
// follows it in memory.
TEST(Utf8Test, LooksNoFurtherThanTheLengthGiven) {
  const char text[] = "Jos\xc3\xa9";
  EXPECT_FALSE(is_valid_utf8(text, 4));
  EXPECT_TRUE(is_valid_utf8(text, 3));
  EXPECT_EQ(3, count_code_points(text, 3));
}

// Each range of noncharacters at both its edges and just outside them, in
// every length of sequence that holds one, and wherever in the text.
TEST(Utf8Test, FindsEveryNoncharacter) {
  // clang-format off
  static const struct {
    std::string text;
    bool holds;
  } cases[] = {
      {"", false},
      {"Ann", false},
      {"\xef\xb7\x8f", false},  // U+FDCF
      {"\xef\xb7\x90", true},   // U+FDD0
      {"\xef\xb7\xaf", true},   // U+FDEF
      {"\xef\xb7\xb0", false},  // U+FDF0
      {"\xef\xbf\xbd", false},  // U+FFFD, the replacement character
      {"\xef\xbf\xbe", true},   // U+FFFE
      {"\xef\xbf\xbf", true},   // U+FFFF
      {"\xf0\x9f\xbf\xbd", false},  // U+1FFFD
      {"\xf0\x9f\xbf\xbe", true},   // U+1FFFE
      {"\xf0\x9f\xbf\xbf", true},   // U+1FFFF
      {"\xf0\xa0\x80\x80", false},  // U+20000
      {"\xf3\xbf\xbf\xbe", true},   // U+FFFFE
      {"\xf4\x8f\xbf\xbd", false},  // U+10FFFD
      {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
      {"\xf0\x9f\x99\x82", false},  // U+1F642
      {"\xdf\xbe\xdf\xbf", false},  // U+07FE, U+07FF
      {"\x7f\x7e", false},
      {"Jos\xc3\xa9\xef\xbf\xbf", true},  // last, after two bytes
      {"\xef\xb7\x90" "Ann", true},        // first
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(c.holds, holds_noncharacter(c.text.data(),
                                          static_cast<int32_t>(c.text.size())));
  }
}

}  // namespace
