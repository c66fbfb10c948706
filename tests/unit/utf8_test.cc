// UTF-8 as names and ids must be: the encodings that another decoder could
// read otherwise than the program does are refused, each at its edge; the
// control characters of each range are found at their edges; and text is
// measured in code points.

#include "io/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

int32_t length_of(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

// The first and last code point of each encoded length and those around the
// surrogates are taken; overlong forms, surrogates, code points past
// U+10FFFF, stray continuations and sequences cut short are not.
TEST(Utf8Test, TakesWellFormedTextAlone) {
  // clang-format off
  static const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"",                                 true},
      {"Ann",                              true},
      {"Jos\xc3\xa9",                      true},   // José
      {"Zo\xc3\xab",                       true},   // Zoë
      {"\xe6\xbc\xa2\xe5\xad\x97",         true},   // two CJK letters
      {"\xf0\x9f\x99\x82",                 true},   // U+1F642
      {std::string("a\0b", 3),             true},   // NUL is UTF-8 too
      {"\xc2\x80\xdf\xbf",                 true},   // U+0080, U+07FF
      {"\xc2\xa0\xdf\xbf",                 true},   // U+00A0, U+07FF
      {"\xe0\xa0\x80\xef\xbf\xbf",         true},   // U+0800, U+FFFF
      {"\xed\x9f\xbf\xee\x80\x80",         true},   // around the surrogates
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true},   // U+10000, U+10FFFF
      {"\xef\xbb\xbf",                     true},   // a byte order mark
      {"\x80",                             false},  // a lone continuation
      {"a\x80",                            false},
      {"a\xbf",                            false},
      {"\xc0\x80",                         false},  // an overlong NUL
      {"\xc0\xaf",                         false},  // an overlong '/'
      {"\xc1\xbf",                         false},  // overlong
      {"\xe0\x9f\xbf",                     false},  // overlong U+07FF
      {"\xf0\x8f\xbf\xbf",                 false},  // overlong U+FFFF
      {"\xed\xa0\x80",                     false},  // the first surrogate
      {"\xed\xbf\xbf",                     false},  // the last surrogate
      {"\xf4\x90\x80\x80",                 false},  // U+110000
      {"\xf5\x80\x80\x80",                 false},
      {"\xff",                             false},
      {"\xc3",                             false},  // cut short at the end
      {"Jos\xc3",                          false},
      {"\xe2\x82",                         false},
      {"\xe6\xbc",                         false},
      {"\xf0\x9f\x99",                     false},
      {"\xc3\x41",                         false},  // a lead with no
      {"\xe6\xbc\x41",                     false},  // continuation
      {"\xe2\x82z",                        false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(c.valid, is_valid_utf8(c.text.data(), length_of(c.text)));
  }
}

TEST(Utf8Test, CountsCodePoints) {
  // clang-format off
  static const struct {
    std::string text;
    int32_t code_points;
  } cases[] = {
      {"",                                 0},
      {"Ann",                              3},
      {"Jos\xc3\xa9",                      4},  // José
      {"Zo\xc3\xab",                       3},  // Zoë
      {"\xe6\xbc\xa2\xe5\xad\x97",         2},  // two CJK letters
      {"\xf0\x9f\x99\x82",                 1},  // U+1F642
      {std::string("a\0b", 3),             3},  // NUL is a code point too
      {"\xc2\x80\xdf\xbf",                 2},  // U+0080, U+07FF
      {"\xe0\xa0\x80\xef\xbf\xbf",         2},  // U+0800, U+FFFF
      {"\xed\x9f\xbf\xee\x80\x80",         2},  // around the surrogates
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", 2},  // U+10000, U+10FFFF
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(c.code_points,
              count_code_points(c.text.data(), length_of(c.text)));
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

// Each range of control characters at both its edges and just outside
// them, wherever in the text; a continuation byte of C1's range after
// another lead, or later in a sequence, is no control character.
TEST(Utf8Test, FindsEveryControlCharacter) {
  // clang-format off
  static const struct {
    std::string text;
    bool holds;
  } cases[] = {
      {"",                     false},
      {"Ann",                  false},
      {std::string("\0", 1),   true},   // NUL, the first of C0
      {"\x01",                 true},
      {"\x1b[2J",              true},   // a terminal's escape
      {"\x1f",                 true},   // the last of C0
      {" ",                    false},
      {"~",                    false},
      {"\x7f",                 true},   // DEL
      {"\xc2\x80",             true},   // U+0080, the first of C1
      {"\xc2\x85",             true},   // U+0085, the next line
      {"\xc2\x9f",             true},   // U+009F, the last of C1
      {"\xc2\xa0",             false},  // U+00A0, a no-break space
      {"\xc2\xbf",             false},  // U+00BF
      {"\xc3\x80",             false},  // U+00C0
      {"\xe2\x80\x80",         false},  // U+2000
      {"\xf0\x9f\x99\x82",     false},  // U+1F642
      {"\xef\xbb\xbf",         false},  // a byte order mark
      {"\xef\xbf\xbf",         false},  // a noncharacter
      {std::string("a\0b", 3), true},   // inside
      {"Jos\xc3\xa9\x7f",      true},   // last, after two bytes
      {"\xc2\x9f" "Ann",       true},   // first
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(c.holds,
              holds_control_character(c.text.data(), length_of(c.text)));
  }
}

// Each range of noncharacters at both its edges and just outside them, in
// every length of sequence that holds one, and wherever in the text.
TEST(Utf8Test, FindsEveryNoncharacter) {
  // clang-format off
  static const struct {
    std::string text;
    bool holds;
  } cases[] = {
      {"",                        false},
      {"Ann",                     false},
      {"\xef\xb7\x8f",            false},  // U+FDCF
      {"\xef\xb7\x90",            true},   // U+FDD0
      {"\xef\xb7\xaf",            true},   // U+FDEF
      {"\xef\xb7\xb0",            false},  // U+FDF0
      {"\xef\xbf\xbd",            false},  // U+FFFD, the replacement character
      {"\xef\xbf\xbe",            true},   // U+FFFE
      {"\xef\xbf\xbf",            true},   // U+FFFF
      {"\xf0\x9f\xbf\xbd",        false},  // U+1FFFD
      {"\xf0\x9f\xbf\xbe",        true},   // U+1FFFE
      {"\xf0\x9f\xbf\xbf",        true},   // U+1FFFF
      {"\xf0\xa0\x80\x80",        false},  // U+20000
      {"\xf3\xbf\xbf\xbe",        true},   // U+FFFFE
      {"\xf4\x8f\xbf\xbd",        false},  // U+10FFFD
      {"\xf4\x8f\xbf\xbf",        true},   // U+10FFFF
      {"\xf0\x9f\x99\x82",        false},  // U+1F642
      {"\xdf\xbe\xdf\xbf",        false},  // U+07FE, U+07FF
      {"\x7f\x7e",                false},
      {"Jos\xc3\xa9\xef\xbf\xbf", true},   // last, after two bytes
      {"\xef\xb7\x90" "Ann",      true},   // first
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(c.holds, holds_noncharacter(c.text.data(), length_of(c.text)));
  }
}

}  // namespace
