// The pieces between the dialogue and standard output: numbers written in
// plain decimal, and the output that notices a failed write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/exit_status.h"
#include "app/program.h"
#include "io/number_writer.h"
#include "io/output.h"
#include "support/memory_io.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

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
  // Digits go two at a time, so every count of digits and every pair of
  // them is tried, on both sides of zero, and at every power of ten; and
  // where a magnitude no longer fits in 32 bits.
  std::vector<int64_t> values = {4294967295LL, 4294967296LL, -4294967295LL,
                                 -4294967296LL, -4294967297LL};
  for (int64_t v = -20000; v <= 20000; ++v) values.push_back(v);
  for (int64_t power = 10; power <= INT64_MAX / 10; power *= 10) {
    for (int64_t v : {power - 1, power, power + 1, -power, -power + 1}) {
      values.push_back(v);
    }
  }
  for (int64_t v : values) {
    char text[max_number_length];
    const int32_t length = format_number(v, text);
    ASSERT_EQ(std::to_string(v),
              std::string(text, static_cast<size_t>(length)));
    ASSERT_EQ(length, digit_count(v)) << v;
  }
}

// A descriptor that answers each write as its script says: take at most so
// many bytes, or fail with a reason; past the script it takes everything.
class scripted_sink final : public byte_sink {
 public:
  struct answer {
    int32_t most;  // bytes taken at most; negative: fail with `error`
    int error;
  };
  explicit scripted_sink(std::vector<answer> script)
      : script_(std::move(script)) {}

  int32_t write_some(const char* data, int32_t size, int* error) override {
    ++calls;
    const answer a =
        next_ < script_.size() ? script_[next_++] : answer{size, 0};
    if (a.most < 0) {
      *error = a.error;
      return -1;
    }
    const int32_t n = std::min(a.most, size);
    taken.append(data, static_cast<size_t>(n));
    return n;
  }

  std::string taken;
  int calls = 0;

 private:
  std::vector<answer> script_;
  size_t next_ = 0;
};

// Short writes and interrupted ones are tried again for the rest; a real
// failure, or a write that takes nothing without a reason, loses the rest of
// the output for good, with the reason of that write alone.
TEST(OutputTest, RetriesWhatCanBeRetriedAndStopsAtTheFirstFailure) {
  static const struct {
    const char* name;
    std::vector<scripted_sink::answer> script;
    const char* taken;
    bool failed;
    int error;
  } cases[] = {
      {"takes everything", {}, "Go: 1 2 \nReturn: 1\nGo: 10 5 \n", false, 0},
      {"short writes",
       {{3, 0}, {1, 0}, {5, 0}},
       "Go: 1 2 \nReturn: 1\nGo: 10 5 \n",
       false,
       0},
      {"interrupted",
       {{-1, EINTR}, {2, 0}, {-1, EINTR}},
       "Go: 1 2 \nReturn: 1\nGo: 10 5 \n",
       false,
       0},
      {"disk full mid-line",
       {{9, 0}, {4, 0}, {-1, ENOSPC}},
       "Go: 1 2 \nRetu",
       true,
       ENOSPC},
      {"takes nothing, says nothing", {{9, 0}, {0, 0}}, "Go: 1 2 \n", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scripted_sink sink(c.script);
    output out(&sink, flush_mode::at_line_ends);
    out.write("Go: 1 2 ");
    out.end_line();
    errno = EIO;  // left over from anything before: never to be reported
    out.write("Return: ");
    out.write_number(1);
    out.end_line();
    out.write("Go: 10 5 ");
    out.end_line();
    out.flush();
    EXPECT_EQ(c.taken, sink.taken) << "written after a gap?";
    EXPECT_EQ(c.failed, out.failed());
    EXPECT_EQ(c.error, out.error());
  }
}

// Small numbers take a way of their own through the output: every number
// from below zero past three digits, and the ends of 64 bits, come out as
// format_number writes them.
TEST(OutputTest, WritesEveryNumberAsFormatNumberDoes) {
  scripted_sink sink({});
  output out(&sink, flush_mode::when_full);
  std::string expected;
  std::vector<int64_t> values = {INT64_MIN, INT64_MIN + 1, INT64_MAX,
                                 -4294967296LL, 4294967296LL};
  for (int64_t v = -1100; v <= 1100; ++v) values.push_back(v);
  for (int64_t v : values) {
    out.write_number(v);
    out.write(" ");
    char text[max_number_length];
    expected.append(text, static_cast<size_t>(format_number(v, text)));
    expected += " ";
  }
  out.flush();
  EXPECT_EQ(expected, sink.taken);
}

// More than the buffer holds between two flushes goes out in pieces, in
// order, and nothing is handed over before the buffer is full.
TEST(OutputTest, WritesMoreThanItsBufferHoldsBetweenFlushes) {
  scripted_sink sink({});
  output out(&sink, flush_mode::when_full);
  std::string expected;
  for (int k = 0; k < 30000; ++k) {
    out.write("Go: ");
    out.write_number(k);
    out.end_line();
    expected += "Go: " + std::to_string(k) + "\n";
  }
  const int calls_before_flush = sink.calls;
  out.flush();
  EXPECT_EQ(expected, sink.taken);
  EXPECT_FALSE(out.failed());
  EXPECT_GE(calls_before_flush, 2);
  EXPECT_LE(calls_before_flush, static_cast<int>(expected.size() / 4096));
}

// A group on the command line goes out in as few writes as its size
// allows, never a write a line, however large its plan.
TEST(OutputTest, TheGroupOnTheCommandLineGoesOutInFewWrites) {
  std::vector<std::string> fifty;
  for (int k = 0; k < 50; ++k) fifty.push_back(std::to_string(2147483597 + k));
  static const struct {
    const char* name;
    std::vector<std::string> args;
    bool fifty;  // the fifty largest times follow
  } cases[] = {
      {"text", {"-c", "2", "1", "2", "5", "10"}, false},
      {"table", {"--format=table", "-c", "3", "1", "2", "11", "13"}, false},
      {"json", {"--format=json", "-c", "2", "1", "2", "5"}, false},
      {"capacity 1", {"-c", "1", "7"}, false},
      {"table of fifty, boat of two", {"--format=table", "-c", "2"}, true},
      {"shortest text of fifty", {"--optimal", "-c", "3"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const char*> argv = {"river_crossing"};
    for (const std::string& word : c.args) argv.push_back(word.c_str());
    if (c.fifty) {
      for (const std::string& word : fifty) argv.push_back(word.c_str());
    }
    memory_source in("");
    memory_sink out;
    memory_sink err;
    EXPECT_EQ(exit_ok,
              run_program(static_cast<int>(argv.size()), argv.data(),
                          program_io{&in, &out, &err, {no_key, nullptr}}));
    const size_t lines = static_cast<size_t>(
        std::count(out.taken.begin(), out.taken.end(), '\n'));
    ASSERT_GE(lines, 1u);
    EXPECT_GE(out.hand_overs.size(), 1u);
    EXPECT_LE(out.hand_overs.size(), out.taken.size() / 4096 + 1)
        << out.taken.size() << " bytes in " << lines << " lines";
  }
}

// The program ends a failed output with one line on the error stream and
// status 3, whichever way in was used, and says why where the system did.
TEST(OutputTest, TheProgramReportsAFailedOutputWithStatusThree) {
  static const struct {
    const char* name;
    std::vector<const char*> args;
    std::vector<scripted_sink::answer> script;
    int status;
    int reason;  // the errno the message gives, if any
  } cases[] = {
      {"operands, disk full",
       {"-c", "2", "1", "2", "5", "10"},
       {{-1, ENOSPC}},
       exit_write_failed,
       ENOSPC},
      {"operands, nothing taken",
       {"--format=json", "-c", "2", "1", "2"},
       {{0, 0}},
       exit_write_failed,
       0},
      {"dialogue, cut off mid-way",
       {},
       {{5, 0}, {-1, EIO}},
       exit_write_failed,
       EIO},
      {"operands, short and interrupted writes",
       {"-c", "2", "1", "2"},
       {{-1, EINTR}, {3, 0}, {-1, EINTR}, {1, 0}},
       exit_ok,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const char*> argv = {"river_crossing"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    memory_source in("2 2 1 2");
    scripted_sink out(c.script);
    memory_sink err;
    const int status =
        run_program(static_cast<int>(argv.size()), argv.data(),
                    program_io{&in, &out, &err, {no_key, nullptr}});
    EXPECT_EQ(c.status, status);
    std::string expected;
    if (c.status == exit_write_failed) {
      expected = "river_crossing: write error";
      if (c.reason != 0)
        expected += std::string(": ") + std::strerror(c.reason);
      expected += "\n";
    }
    EXPECT_EQ(expected, err.taken);
  }
}

// Counts what it takes and keeps its last bytes, so that gigabytes can pass.
class counting_sink final : public byte_sink {
 public:
  int32_t write_some(const char* data, int32_t size, int*) override {
    taken += static_cast<size_t>(size);
    last.append(data, static_cast<size_t>(size));
    if (last.size() > 16) last.erase(0, last.size() - 16);
    return size;
  }

  size_t taken = 0;
  std::string last;
};

// A text of 2 GiB and a few bytes, more than a 32-bit count holds, made of
// one mebibyte of memory mapped over and over, then a page with its end.
TEST(OutputTest, WritesATextLongerThanA32BitCountHolds) {
#if defined(__linux__) && UINTPTR_MAX > UINT32_MAX
  constexpr size_t piece = size_t{1} << 20;
  constexpr size_t pieces = 2048;
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const int fd = memfd_create("text", 0);
  ASSERT_GE(fd, 0);
  const std::string a_piece(piece, 'a');
  ASSERT_EQ(static_cast<ssize_t>(piece), write(fd, a_piece.data(), piece));
  char* const text = static_cast<char*>(
      mmap(nullptr, pieces * piece + page, PROT_NONE,
           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
  ASSERT_NE(MAP_FAILED, static_cast<void*>(text));
  for (size_t k = 0; k < pieces; ++k) {
    ASSERT_NE(MAP_FAILED, mmap(text + k * piece, piece, PROT_READ,
                               MAP_SHARED | MAP_FIXED, fd, 0));
  }
  char* const end = text + pieces * piece;
  ASSERT_NE(MAP_FAILED, mmap(end, page, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0));
  std::memcpy(end, "end", 4);
  counting_sink sink;
  output out(&sink, flush_mode::when_full);
  out.write_text(text);
  out.flush();
  munmap(text, pieces * piece + page);
  close(fd);
  EXPECT_FALSE(out.failed());
  EXPECT_EQ(pieces * piece + 3, sink.taken);
  EXPECT_EQ("aaaaaaaaaaaaaend", sink.last);
#else
  GTEST_SKIP() << "needs Linux and a 64-bit address space";
#endif
}

}  // namespace
