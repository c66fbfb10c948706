// The pieces between the dialogue and standard output: numbers written in
// plain decimal, and the buffer that notices a failed write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

#include "number_writer.h"
#include "output_buffer.h"

namespace {

TEST(OutputTest, NumbersInPlainDecimal) {
  static const struct {
    int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-5, "-5"},
      {1000, "1000"},
      {-2147483648LL, "-2147483648"},
      {6442450941LL, "6442450941"},
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    char text[max_number_length];
    const int32_t length = format_number(c.value, text);
    EXPECT_EQ(c.text, std::string(text, static_cast<size_t>(length)));
  }
}

// A destination that takes `room` bytes, then fails with EIO until it is
// given more room, as a disk would once space is freed.
class filling_device final : public std::streambuf {
 public:
  explicit filling_device(size_t room) : room_(room) {}
  std::string taken;
  void make_room() { room_ = SIZE_MAX; }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    const size_t fits = std::min(room_ - taken.size(), static_cast<size_t>(n));
    taken.append(text, fits);
    if (fits < static_cast<size_t>(n)) errno = EIO;
    return static_cast<std::streamsize>(fits);
  }

 private:
  size_t room_;
};

TEST(OutputTest, RemembersTheFirstFailedWriteAndWritesNothingAfterIt) {
  filling_device device(12);
  output_buffer buffer(&device);
  std::ostream out(&buffer);
  out << "Go: 1 2" << std::endl;
  EXPECT_FALSE(buffer.failed());
  out << "Return: 1" << std::endl;
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(EIO, buffer.error());
  device.make_room();
  errno = 0;
  out << "Go: 10 5" << std::endl;
  out.clear();
  out << "Go: 10 5" << std::endl;
  EXPECT_EQ("Go: 1 2\nRetu", device.taken) << "written after a gap?";
  EXPECT_EQ(EIO, buffer.error());
  EXPECT_FALSE(out.good());
}

}  // namespace
