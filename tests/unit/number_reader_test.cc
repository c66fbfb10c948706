// The reader of whole numbers: a sign may stand only at the very start of a
// token, however long the token is, so that no run of characters makes a
// sign after digits acceptable.

#include "io/number_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "io/byte_io.h"
#include "io/input.h"
#include "support/memory_io.h"

namespace {

// Serves a head, then a long run of '0' made up as it is read, so that no
// test holds the whole run in memory, then a tail.
class long_run_source final : public byte_source {
 public:
  long_run_source(const char* head, int64_t zeros, const char* tail)
      : head_(head), zeros_(zeros), tail_(tail) {}

  int32_t read_some(char* data, int32_t size, int*) override {
    if (*head_ != '\0') return serve(&head_, data, size);
    if (zeros_ == 0) return serve(&tail_, data, size);
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(zeros_, size));
    std::memset(data, '0', static_cast<size_t>(n));
    zeros_ -= n;
    return n;
  }

 private:
  static int32_t serve(const char** text, char* data, int32_t size) {
    const int32_t n = static_cast<int32_t>(
        std::min<size_t>(std::strlen(*text), static_cast<size_t>(size)));
    std::memcpy(data, *text, static_cast<size_t>(n));
    *text += n;
    return n;
  }

  const char* head_;
  int64_t zeros_;
  const char* tail_;
};

TEST(NumberReaderTest, ASignAfterALongRunOfDigitsIsNoNumber) {
  // Thousands of blocks: far more characters than a token needs to make
  // any count of them that could wrap matter.
  constexpr int64_t run = int64_t{1} << 24;
  static const struct {
    const char* head;
    const char* tail;
    read_status status;
    int32_t value;
  } cases[] = {
      {"", "+4 2 1 2 5 10", read_status::not_a_number, 0},
      {"", "-4", read_status::not_a_number, 0},
      {"", "42 ", read_status::ok, 42},
      {"  -", "2147483648", read_status::ok, INT32_MIN},
      {"+", "2147483648", read_status::out_of_range, 0},
      {"7", "+", read_status::not_a_number, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.head + "\", " + std::to_string(run) +
                 " zeros, \"" + c.tail + "\"");
    long_run_source source(c.head, run, c.tail);
    input in(&source);
    int32_t value = 0;
    EXPECT_EQ(c.status, read_number(&in, &value));
    if (c.status == read_status::ok) {
      EXPECT_EQ(c.value, value);
    }
  }
}

// A word from the command line is one token: a sign after its first
// character makes it no number.
TEST(NumberReaderTest, AWordIsASignAndDigitsAlone) {
  static const struct {
    const char* word;
    read_status status;
    int32_t value;
  } cases[] = {
      {"+4", read_status::ok, 4},
      {"-0", read_status::ok, 0},
      {"0+4", read_status::not_a_number, 0},
      {"00000000000-1", read_status::not_a_number, 0},
      {"+-4", read_status::not_a_number, 0},
      {"4-", read_status::not_a_number, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.word + "\"");
    int32_t value = -1;
    EXPECT_EQ(c.status, read_word(c.word, &value));
    if (c.status == read_status::ok) {
      EXPECT_EQ(c.value, value);
    }
  }
}

// The comma alone ends a token.
token_ends comma_ends() {
  token_ends ends{};
  ends.marked[static_cast<unsigned char>(',')] = true;
  return ends;
}

// A token with '=' is split at its first one, in blocks of every size, and
// is read to its end either way, so that the next token starts after it.
TEST(NumberReaderTest, ANamedTokenIsItsNameBeforeTheFirstEquals) {
  const std::string long_name(40, 'n');
  const struct {
    std::string token;
    read_status status;
    int32_t value;
    bool given;
    std::string name;  // as kept
    int32_t length;
  } cases[] = {
      {"Ann=5", read_status::ok, 5, true, "Ann", 3},
      {"Jos\xc3\xa9=-7", read_status::ok, -7, true, "Jos\xc3\xa9", 5},
      {"=5", read_status::ok, 5, true, "", 0},
      {"-=+3", read_status::ok, 3, true, "-", 1},
      {"12", read_status::ok, 12, false, "", 0},
      {"-2147483648", read_status::ok, INT32_MIN, false, "", 0},
      {"Ann", read_status::not_a_number, 0, false, "", 0},
      {"12x", read_status::not_a_number, 0, false, "", 0},
      {"99999999999", read_status::out_of_range, 0, false, "", 0},
      {"Ann=", read_status::not_a_number, 0, true, "Ann", 3},
      {"a=b=3", read_status::not_a_number, 0, true, "a", 1},
      {"a=3=", read_status::not_a_number, 0, true, "a", 1},
      {"a=99999999999", read_status::out_of_range, 0, true, "a", 1},
      {long_name + "=1", read_status::ok, 1, true, long_name.substr(0, 32), 33},
      {std::string(32, 'm') + "=1", read_status::ok, 1, true,
       std::string(32, 'm'), 32},
  };
  for (const auto& c : cases) {
    for (const size_t block : {size_t{1}, size_t{2}, size_t{3}, size_t{4096}}) {
      for (const std::string& after : {std::string(), std::string(",9")}) {
        SCOPED_TRACE(::testing::PrintToString(c.token + after) +
                     " in blocks of " + std::to_string(block));
        memory_source source(c.token + after, block);
        input in(&source);
        ASSERT_TRUE(in.fill());
        token_name name{};
        int32_t value = -1;
        EXPECT_EQ(c.status, read_named_token(&in, comma_ends(), &name, &value));
        if (c.status == read_status::ok) {
          EXPECT_EQ(c.value, value);
        }
        EXPECT_EQ(c.given, name.given);
        if (c.given) {
          EXPECT_EQ(c.length, name.length);
          EXPECT_EQ(c.name, std::string(name.text, c.name.size()));
        }
        const bool more = in.fill();
        EXPECT_EQ(!after.empty(), more);
        if (more) {
          EXPECT_EQ(',', *in.begin());
        }
      }
    }
  }
}

}  // namespace
