// The check of a batch line's id: its length, UTF-8 at the edges of each
// encoded length and of the code points there are, and the control
// characters of both ranges.

#include "app/line_id.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(LineIdTest, TakesShortValidUtf8WithoutControlCharacters) {
  static const std::string longest(max_id_bytes, 'k');
  static const struct {
    std::string id;
    id_fault fault;
  } cases[] = {
      {"a", id_fault::none},
      {"group-7/\"x\"\\y", id_fault::none},
      {longest, id_fault::none},
      {longest + "k", id_fault::too_long},
      // A too long id is refused for its length whatever its bytes are.
      {std::string(max_id_bytes + 1, '\x01'), id_fault::too_long},
      // The first and last code point of each encoded length.
      {"\x7f", id_fault::control_character},
      {"\xc2\xa0\xdf\xbf", id_fault::none},                  // U+00A0, U+07FF
      {"\xe0\xa0\x80\xef\xbf\xbf", id_fault::none},          // U+0800, U+FFFF
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", id_fault::none},  // U+10000, max
      {"\xed\x9f\xbf\xee\x80\x80", id_fault::none},  // around the surrogates
      {"\xef\xbb\xbf", id_fault::none},              // a byte order mark
      // Overlong forms, surrogates, past U+10FFFF, and broken sequences.
      {"\xc0\x80", id_fault::not_utf8},
      {"\xc1\xbf", id_fault::not_utf8},
      {"\xe0\x9f\xbf", id_fault::not_utf8},
      {"\xf0\x8f\xbf\xbf", id_fault::not_utf8},
      {"\xed\xa0\x80", id_fault::not_utf8},
      {"\xed\xbf\xbf", id_fault::not_utf8},
      {"\xf4\x90\x80\x80", id_fault::not_utf8},
      {"\xf5\x80\x80\x80", id_fault::not_utf8},
      {"\xff", id_fault::not_utf8},
      {"a\x80", id_fault::not_utf8},
      {"\xe2\x82", id_fault::not_utf8},
      {"\xe2\x82z", id_fault::not_utf8},
      {"\xc3", id_fault::not_utf8},
      // Both ranges of control characters, and bad UTF-8 after one.
      {std::string("a\0b", 3), id_fault::control_character},
      {"\x1b[2J", id_fault::control_character},
      {"\x1f", id_fault::control_character},
      {"\xc2\x80", id_fault::control_character},  // U+0080
      {"\xc2\x9f", id_fault::control_character},  // U+009F
      {"\x01\xff", id_fault::not_utf8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.id));
    EXPECT_EQ(c.fault,
              check_id(c.id.data(), static_cast<int32_t>(c.id.size())));
  }
}

}  // namespace
