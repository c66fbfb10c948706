// The input in blocks: a read that was interrupted is made again, and any
// other failed read ends the input for good, as its end does.

#include "io/input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "io/byte_io.h"

namespace {

// Answers each read as its script says: some text (empty: the end), or a
// failure with a reason; past the script, the end.
class scripted_source final : public byte_source {
 public:
  struct answer {
    const char* text;  // nullptr: fail with `error`
    int error;
  };
  explicit scripted_source(std::vector<answer> script)
      : script_(std::move(script)) {}

  int32_t read_some(char* data, int32_t size, int* error) override {
    if (next_ == script_.size()) return 0;
    const answer a = script_[next_++];
    if (a.text == nullptr) {
      *error = a.error;
      return -1;
    }
    const size_t n = std::strlen(a.text);
    EXPECT_LE(n, static_cast<size_t>(size));
    std::memcpy(data, a.text, n);
    return static_cast<int32_t>(n);
  }

 private:
  std::vector<answer> script_;
  size_t next_ = 0;
};

// Takes every byte that the input has, block after block.
std::string read_all(input* in) {
  std::string text;
  while (in->fill()) {
    text.append(in->begin(), in->end());
    in->use(static_cast<int32_t>(in->end() - in->begin()));
  }
  return text;
}

// Every script has more to give after the point where the input must end,
// so an input that read on would be seen.
TEST(InputTest, RetriesAnInterruptedReadAndEndsAtAnyOtherFailure) {
  static const struct {
    const char* name;
    std::vector<scripted_source::answer> script;
    const char* read;
  } cases[] = {
      {"interrupted first", {{nullptr, EINTR}, {"4 2", 0}}, "4 2"},
      {"interrupted twice between blocks",
       {{"4 2", 0}, {nullptr, EINTR}, {nullptr, EINTR}, {" 1 2", 0}},
       "4 2 1 2"},
      {"an input/output error", {{"4 2", 0}, {nullptr, EIO}, {" 1", 0}}, "4 2"},
      {"nothing ready yet", {{"4", 0}, {nullptr, EAGAIN}, {" 2", 0}}, "4"},
      {"a directory", {{nullptr, EISDIR}, {"4", 0}}, ""},
      {"the end typed at a console", {{"4", 0}, {"", 0}, {" 2", 0}}, "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_source source(c.script);
    input in(&source);
    EXPECT_EQ(c.read, read_all(&in));
    EXPECT_FALSE(in.fill()) << "read on after the end";
  }
}

// A reader that looks at bytes from several reads at once keeps those it
// has not used, and keeps them too when nothing more comes; a full block
// reads nothing more, and the input goes on after it as before.
TEST(InputTest, ReadsMoreAfterTheUnusedBytes) {
  static const std::string full(input::block_size, 'x');
  static const struct {
    const char* name;
    std::vector<scripted_source::answer> script;
    int32_t used;  // after the first fill
    bool more;     // what read_more returns
    std::string at_hand;
    int error;
    std::string all;  // what the input gives from then on
  } cases[] = {
      {"the next read", {{"ab", 0}, {"cd", 0}}, 1, true, "bcd", 0, "bcd"},
      {"an interrupted read",
       {{"ab", 0}, {nullptr, EINTR}, {"c", 0}},
       0,
       true,
       "abc",
       0,
       "abc"},
      {"the end", {{"ab", 0}, {"", 0}, {"c", 0}}, 1, false, "b", 0, "b"},
      {"a failed read",
       {{"ab", 0}, {nullptr, EIO}, {"c", 0}},
       0,
       false,
       "ab",
       EIO,
       "ab"},
      {"a full block",
       {{full.c_str(), 0}, {"c", 0}},
       input::block_size - 6,
       true,
       "xxxxxxc",
       0,
       "xxxxxxc"},
      {"a full block, none of it used",
       {{full.c_str(), 0}, {"c", 0}},
       0,
       false,
       full,
       0,
       full + "c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_source source(c.script);
    input in(&source);
    ASSERT_TRUE(in.fill());
    in.use(c.used);
    EXPECT_EQ(c.more, in.read_more());
    EXPECT_EQ(c.at_hand, std::string(in.begin(), in.end()));
    EXPECT_EQ(c.error, in.error());
    EXPECT_EQ(c.all, read_all(&in));
    EXPECT_FALSE(in.fill()) << "read on after the end";
  }
}

}  // namespace
