// The check of a batch line's id: its length first, then the faults that
// io/utf8.h finds, which Utf8Test holds at every edge, each in the id's own
// words and in the id's order.

#include "app/line_id.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// One id and the fault that it is refused for, or id_fault::none.
struct id_case {
  std::string id;
  id_fault fault;
};

template <size_t count>
void expect_faults(const id_case (&cases)[count]) {
  for (const id_case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.id));
    EXPECT_EQ(c.fault,
              check_id(c.id.data(), static_cast<int32_t>(c.id.size())));
  }
}

TEST(LineIdTest, TakesUpToTheLongestLength) {
  static const std::string longest(max_id_bytes, 'k');
  // clang-format off
  static const id_case cases[] = {
      {"a",                                   id_fault::none},
      {"group-7/\"x\"\\y",                    id_fault::none},
      {longest,                               id_fault::none},
      {longest + "k",                         id_fault::too_long},
      // A too long id is refused for its length whatever its bytes are.
      {std::string(max_id_bytes + 1, '\x01'), id_fault::too_long},
  };
  // clang-format on
  expect_faults(cases);
}

// One row of each kind of fault, and of what an id takes that a name does
// not, so that each is seen in the id's words.
TEST(LineIdTest, NamesEachFaultOfItsText) {
  // clang-format off
  static const id_case cases[] = {
      {"\xed\xa0\x80",         id_fault::not_utf8},           // a surrogate
      {"\xc3",                 id_fault::not_utf8},           // cut short
      {std::string("a\0b", 3), id_fault::control_character},
      {"\x1b[2J",              id_fault::control_character},
      {"\x1f",                 id_fault::control_character},
      {"\x7f",                 id_fault::control_character},
      {"\xc2\x80",             id_fault::control_character},  // U+0080
      {"\xc2\x9f",             id_fault::control_character},  // U+009F
      {"a b",                  id_fault::none},
      {"\xc2\xa0\xdf\xbf",     id_fault::none},               // U+00A0, U+07FF
      {"\xef\xbb\xbf",         id_fault::none},               // a byte order mark
      {"\xef\xbf\xbf",         id_fault::none},               // a noncharacter
  };
  // clang-format on
  expect_faults(cases);
}

// Bad UTF-8 is the fault whichever of it and a control character comes
// first.
TEST(LineIdTest, NamesBadUtf8BeforeAControlCharacter) {
  // clang-format off
  static const id_case cases[] = {
      {"\x01\xff", id_fault::not_utf8},
      {"\xff\x01", id_fault::not_utf8},
  };
  // clang-format on
  expect_faults(cases);
}

}  // namespace
