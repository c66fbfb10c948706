// Runs the built program on a pseudo-terminal, as a person at a console does,
// to check the key press at the end: it waits, does not echo the key, ends
// after one key, and leaves the terminal as it found it.  The console test
// also runs the Windows program under Wine, which gives a program started on
// a terminal a real console.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console_screen.h"
#include "program_under_test.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

const auto kPatience = std::chrono::seconds(10);

// Reads what the terminal shows until it holds `wanted` or time runs out.
bool read_until(int master, const std::string& wanted, std::string* shown,
                steady_clock::duration patience = kPatience) {
  const auto deadline = steady_clock::now() + patience;
  char buffer[1024];
  while (shown->find(wanted) == std::string::npos) {
    if (steady_clock::now() > deadline) return false;
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    shown->append(buffer, static_cast<size_t>(n));
  }
  return true;
}

bool wait_for_raw_mode(int tty, steady_clock::duration patience = kPatience) {
  const auto deadline = steady_clock::now() + patience;
  termios now{};
  while (steady_clock::now() < deadline) {
    if (tcgetattr(tty, &now) == 0 && (now.c_lflag & ICANON) == 0) return true;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return false;
}

bool wait_for_exit(pid_t child, int* status) {
  const auto deadline = steady_clock::now() + kPatience;
  while (steady_clock::now() < deadline) {
    if (waitpid(child, status, WNOHANG) == child) return true;
    std::this_thread::sleep_for(milliseconds(5));
  }
  kill(child, SIGKILL);
  waitpid(child, status, 0);
  return false;
}

bool same_modes(const termios& a, const termios& b) {
  for (int i = 0; i < NCCS; ++i) {
    if (a.c_cc[i] != b.c_cc[i]) return false;
  }
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag;
}

// A session of its own makes the terminal its controlling one, so that a
// Ctrl-C would really raise SIGINT if the program left ISIG on.  No core
// file is left behind by SIGQUIT.
void exec_on_terminal(const char* tty_name, int ignored_signal) {
  setsid();
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  if (ignored_signal != 0) signal(ignored_signal, SIG_IGN);
  const int tty = open(tty_name, O_RDWR);
  dup2(tty, 0);
  dup2(tty, 1);
  dup2(tty, 2);
  for (int fd = 3; fd < 64; ++fd) close(fd);
  exec_command(program_command());
}

// How the wait at the end is ended: by a key, by a signal sent with kill, or
// by a key after a signal that was ignored when the program started.
struct ending {
  const char* name;
  char key;      // 0 when a signal ends the wait
  int signal;    // 0 when a key does
  bool ignored;  // the signal is ignored from the start, as under nohup
};

TEST(TerminalRunTest, WaitsForOneUnechoedKeyAndRestoresTheTerminal) {
  if (program_is_emulated()) GTEST_SKIP() << "needs the native program";
  static const ending cases[] = {
      {"a letter", 'x', 0, false},
      {"Ctrl-C", '\x03', 0, false},
      {"SIGTERM", 0, SIGTERM, false},
      {"SIGHUP", 0, SIGHUP, false},
      {"SIGQUIT", 0, SIGQUIT, false},
      {"SIGINT", 0, SIGINT, false},
      {"an ignored SIGHUP, then a letter", 'x', SIGHUP, true},
  };
  for (const ending& c : cases) {
    SCOPED_TRACE(c.name);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(0, grantpt(master));
    ASSERT_EQ(0, unlockpt(master));
    const std::string tty_name = ptsname(master);
    const int tty = open(tty_name.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(tty, 0);
    // Unusual modes, so that restoring some default would show.
    termios before{};
    ASSERT_EQ(0, tcgetattr(tty, &before));
    before.c_lflag &= ~static_cast<tcflag_t>(ECHOCTL);
    before.c_cc[VERASE] = 'e';
    ASSERT_EQ(0, tcsetattr(tty, TCSANOW, &before));
    ASSERT_EQ(0, tcgetattr(tty, &before));

    const pid_t child = fork();
    if (child == 0)
      exec_on_terminal(tty_name.c_str(), c.ignored ? c.signal : 0);
    const std::string typed = "4\n2\n1 2 5 10\n";
    ASSERT_EQ(static_cast<ssize_t>(typed.size()),
              write(master, typed.data(), typed.size()));
    std::string shown;
    const std::string total = "Minimum time required: 17\r\n\r\n";
    ASSERT_TRUE(read_until(master, total, &shown)) << shown;
    EXPECT_TRUE(wait_for_raw_mode(tty));
    std::this_thread::sleep_for(milliseconds(200));
    int status = 0;
    EXPECT_EQ(0, waitpid(child, &status, WNOHANG)) << "ended without a key";

    if (c.signal != 0) {
      ASSERT_EQ(0, kill(child, c.signal));
      if (c.ignored) {
        std::this_thread::sleep_for(milliseconds(200));
        EXPECT_EQ(0, waitpid(child, &status, WNOHANG)) << "ended by it";
      }
    }
    if (c.key != 0) {
      ASSERT_EQ(1, write(master, &c.key, 1));
    }
    ASSERT_TRUE(wait_for_exit(child, &status));
    if (c.key != 0) {
      EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(0, WEXITSTATUS(status));
    } else {
      EXPECT_TRUE(WIFSIGNALED(status)) << "exited with " << status;
      EXPECT_EQ(c.signal, WTERMSIG(status));
    }
    std::string after_key;
    read_until(master, "nothing more", &after_key, milliseconds(200));
    const size_t total_at = shown.find(total);
    EXPECT_EQ("", shown.substr(total_at + total.size()) + after_key)
        << "echoed after the total";
    termios after{};
    ASSERT_EQ(0, tcgetattr(tty, &after));
    EXPECT_TRUE(same_modes(before, after));
    close(tty);
    close(master);
  }
}

// A console on a pseudo-terminal, and what it has shown so far.
class console {
 public:
  console() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    tty_name_ = ptsname(master_);
    // Room for the whole dialogue, so that nothing scrolls off the top.
    const winsize size{50, 100, 0, 0};
    tty_ = open(tty_name_.c_str(), O_RDWR | O_NOCTTY);
    ioctl(tty_, TIOCSWINSZ, &size);
  }
  ~console() {
    if (tty_ >= 0) close(tty_);
    if (master_ >= 0) close(master_);
  }

  const std::string& tty_name() const { return tty_name_; }
  int tty() const { return tty_; }
  void type(const std::string& keys) {
    ASSERT_EQ(static_cast<ssize_t>(keys.size()),
              write(master_, keys.data(), keys.size()));
  }
  // Reads until some shown line begins with `wanted`, or time runs out.
  bool shows(const std::string& wanted, steady_clock::duration patience) {
    const auto deadline = steady_clock::now() + patience;
    for (;;) {
      for (const std::string& line : screen_.lines()) {
        if (line.compare(0, wanted.size(), wanted) == 0) return true;
      }
      if (steady_clock::now() > deadline) return false;
      read_for(milliseconds(20));
    }
  }
  void read_for(steady_clock::duration patience) {
    std::string bytes;
    read_until(master_, "nothing", &bytes, patience);
    screen_.feed(bytes);
  }
  // The shown lines from the program's first prompt on; an emulator may
  // write notes of its own before it.
  std::vector<std::string> dialogue() const {
    std::vector<std::string> lines = screen_.lines();
    size_t first = 0;
    while (first < lines.size() &&
           lines[first].rfind("Enter number of people:", 0) != 0) {
      ++first;
    }
    return std::vector<std::string>(lines.begin() + first, lines.end());
  }

 private:
  int master_ = -1;
  int tty_ = -1;
  std::string tty_name_;
  console_screen screen_;
};

// The console shows each prompt, what the user typed and the program's
// answer, then waits for one key that it does not show, and ends with
// status 0.  A console program starting for the first time (Wine making its
// prefix) may take some seconds to show the first prompt.  Wine's console
// reads the terminal raw and echoes input itself; keys typed before it has
// switched the terminal over would be echoed twice, so they wait for that.
TEST(TerminalRunTest, ConsoleShowsTheDialogueAndWaitsForOneUnechoedKey) {
  static const struct {
    const char* name;
    std::vector<std::string> answers;  // one for each prompt
    std::vector<std::string> shown;
  } cases[] = {
      {"after the total",
       {"4", "2", "1 2 5 10"},
       {"Enter number of people: 4", "", "Capacity of boat: 2", "",
        "Enter time:", "1 2 5 10", "", "Go: 1 2", "Return: 1", "Go: 10 5",
        "Return: 2", "Go: 1 2", "", "Minimum time required: 17"}},
      {"after the capacity-1 message",
       {"3", "1"},
       {"Enter number of people: 3", "", "Capacity of boat: 1", "",
        "No solution. Becuase,boat capacity is only one."}},
  };
  static const char* const prompts[] = {
      "Enter number of people:", "Capacity of boat:", "Enter time:"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    console screen;
    ASSERT_FALSE(screen.tty_name().empty());
    const pid_t child = fork();
    if (child == 0) exec_on_terminal(screen.tty_name().c_str(), 0);
    for (size_t i = 0; i < c.answers.size(); ++i) {
      ASSERT_TRUE(screen.shows(prompts[i], std::chrono::seconds(60)))
          << ::testing::PrintToString(screen.dialogue());
      if (program_is_emulated()) {
        ASSERT_TRUE(wait_for_raw_mode(screen.tty(), std::chrono::seconds(60)));
      }
      screen.type(c.answers[i] + "\r");
    }
    ASSERT_TRUE(screen.shows(c.shown.back(), kPatience))
        << ::testing::PrintToString(screen.dialogue());
    screen.read_for(milliseconds(1000));
    int status = 0;
    EXPECT_EQ(0, waitpid(child, &status, WNOHANG)) << "ended without a key";
    screen.type("x");
    ASSERT_TRUE(wait_for_exit(child, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    screen.read_for(milliseconds(300));
    EXPECT_EQ(c.shown, screen.dialogue());
  }
}

}  // namespace
