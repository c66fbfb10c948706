// The program on real descriptors: what it reads past the last number it
// needs goes back to a regular file, so that the next reader of the same
// file gets it, and a pipe's read-ahead stays read.

#include "io/fd_io.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "app/exit_status.h"
#include "app/program.h"
#include "support/in_process_run.h"
#include "support/memory_io.h"
#endif

namespace {

#ifdef _WIN32
// Windows' text-mode reads drop carriage returns, so what they count is no
// offset in the file, and the program never seeks back there.
TEST(FdIoTest, HandsBackWhatFollowsTheLastNumberToAFile) {
  GTEST_SKIP() << "Windows reads give no file offsets to hand back";
}
#else

// A regular file holding text, opened for reading at its start.
int file_holding(const std::string& text) {
  char name[] = "/tmp/river_crossing_input_XXXXXX";
  const int fd = mkstemp(name);
  unlink(name);
  EXPECT_EQ(static_cast<ssize_t>(text.size()),
            write(fd, text.data(), text.size()));
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string rest_of(int fd) {
  std::string rest;
  char block[4096];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) {
    rest.append(block, static_cast<size_t>(n));
  }
  return rest;
}

int run_on(int fd) {
  fd_source in(fd);
  return run_in_process({}, &in).status;
}

// The character that ends the last number needed belongs to the next
// reader, however far the program read ahead, on the plan's way out and on
// the capacity-1 line's.
TEST(FdIoTest, HandsBackWhatFollowsTheLastNumberToAFile) {
  const std::string long_rest = "\n" + std::string(10000, 'x') + "\nend";
  static const struct {
    std::string input;
    std::string rest;
  } cases[] = {
      {"2 2\n8 3 rest\nof it\n", " rest\nof it\n"},
      {"2 2 8 3", ""},
      {"3 1\nno times", "\nno times"},
      {"2 2 8 3" + long_rest, long_rest},
      {std::string(5000, ' ') + "2 2 8 3\t" + long_rest, "\t" + long_rest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 30));
    const int fd = file_holding(c.input);
    EXPECT_EQ(exit_ok, run_on(fd));
    EXPECT_EQ(c.rest, rest_of(fd));
    close(fd);
  }
}

// A pipe cannot take back what was read ahead; the program must not lose
// its place in the input because of that.
TEST(FdIoTest, ReadsAheadOnAPipeWithoutSeeking) {
  int ends[2];
  ASSERT_EQ(0, pipe(ends));
  const std::string text = "2 2\n8 3 rest\n";
  ASSERT_EQ(static_cast<ssize_t>(text.size()),
            write(ends[1], text.data(), text.size()));
  close(ends[1]);
  fd_source in(ends[0]);
  char block[4];
  int error = 0;
  EXPECT_EQ(4, in.read_some(block, 4, &error));
  EXPECT_FALSE(in.seek_back(2));
  EXPECT_EQ("8 3 rest\n", rest_of(ends[0]));
  close(ends[0]);
}

#endif

}  // namespace
