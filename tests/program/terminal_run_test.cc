// Runs the built program on a pseudo-terminal, as a person at a console does,
// to check the key press at the end: it waits, does not echo the key, ends
// after one key, ignores keys typed before it, and leaves the terminal as it
// found it, whatever signal ends or stops the wait.  A stand-in shell runs it
// as a job, to stop and continue it as a job-control shell does.  The
// console test also runs the Windows program under Wine, which gives a
// program started on a terminal a real console.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/console_screen.h"
#include "support/program_under_test.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How long a wait for what a sound program does at once may last: only a
// hung or broken program reaches it, and then fails in seconds, not minutes;
// a loaded machine or an emulator takes well under it.
constexpr auto kPatience = std::chrono::seconds(10);

// The most that a test of whole console sessions may take, however many
// screens it waits for.
constexpr auto kSessionsBound = std::chrono::seconds(60);

// Proving that nothing happens takes time where no event tells it: this
// long, once a case.
constexpr auto kNothingHappens = milliseconds(1000);

// Marks the end of what a program left on the terminal: the test writes it
// itself once the program has ended, so whatever comes before it is all the
// program wrote.
constexpr char kEndMark[] = "<end of the program's output>";

// Why none of these tests runs the WebAssembly program.
constexpr char kNoTerminalUnderWasi[] =
    "WASI has no terminal: the module cannot read a key unechoed, so it never "
    "waits for one, and has no signals to end or stop a wait";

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

// The words of a file under /proc for the process, or "" where there is
// none (not Linux, or the process is gone).
std::string proc_file(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::ostringstream words;
  words << file.rdbuf();
  return file ? words.str() : "";
}

// True when the process is asleep in a read of its standard input: the
// key wait's read, for a program in the key wait's mode.
bool reading_standard_input(pid_t pid) {
  std::istringstream call(proc_file(pid, "syscall"));
  long number = -1;
  std::string first_argument;
  call >> number >> first_argument;
  return number == SYS_read && first_argument == "0x0";
}

// True when signal_number is still waiting to be taken by the process.
bool signal_pending(pid_t pid, int signal_number) {
  std::istringstream status(proc_file(pid, "status"));
  std::string line;
  const unsigned long long bit = 1ULL << (signal_number - 1);
  while (std::getline(status, line)) {
    if (line.rfind("SigPnd:", 0) != 0 && line.rfind("ShdPnd:", 0) != 0) {
      continue;
    }
    if (std::stoull(line.substr(7), nullptr, 16) & bit) return true;
  }
  return false;
}

// True when the child has ended, without taking its status.
bool has_ended(pid_t child) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(child), &info,
                WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == child;
}

// Waits until the program is in its key wait: the terminal in the wait's
// mode, and the program asleep reading it, having taken `sent` if not 0.
// False if it ends first, or never gets there.  Where the system does not
// tell what a process is doing, a while without an end stands for it.
bool in_key_wait(pid_t child, int tty, int sent = 0) {
  if (proc_file(getpid(), "syscall").empty()) {
    std::this_thread::sleep_for(kNothingHappens);
    return !has_ended(child) && wait_for_raw_mode(tty);
  }
  const auto deadline = steady_clock::now() + kPatience;
  termios now{};
  while (steady_clock::now() < deadline && !has_ended(child)) {
    const bool raw = tcgetattr(tty, &now) == 0 && (now.c_lflag & ICANON) == 0;
    const bool taken = sent == 0 || !signal_pending(child, sent);
    if (raw && taken && reading_standard_input(child)) return true;
    std::this_thread::sleep_for(milliseconds(2));
  }
  return false;
}

// Once the program has ended: what it left on the terminal that the test
// has not read yet.
std::string rest_of_output(int master, int tty) {
  std::string rest;
  if (write(tty, kEndMark, sizeof kEndMark - 1) !=
          static_cast<ssize_t>(sizeof kEndMark - 1) ||
      !read_until(master, kEndMark, &rest)) {
    return rest + "(no end mark)";
  }
  return rest.substr(0, rest.find(kEndMark));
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

// Starts the program on the terminal with every signal at its default
// (a test may ignore SIGPIPE, and an ignored signal outlives exec), except
// `ignored_signal` if not 0.  No core file is left behind by SIGQUIT and
// the like.
[[noreturn]] void exec_with_terminal(
    const char* tty_name, int ignored_signal,
    const std::vector<std::string>& args = {}) {
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
  if (ignored_signal != 0) signal(ignored_signal, SIG_IGN);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const int tty = open(tty_name, O_RDWR);
  dup2(tty, 0);
  dup2(tty, 1);
  dup2(tty, 2);
  for (int fd = 3; fd < 64; ++fd) close(fd);
  std::vector<std::string> command = program_command();
  command.insert(command.end(), args.begin(), args.end());
  exec_command(command);
}

// A session of its own makes the terminal its controlling one, so that a
// Ctrl-C would really raise SIGINT if the program left ISIG on.  The
// program is then alone in an orphaned process group.
[[noreturn]] void exec_on_terminal(const char* tty_name, int ignored_signal) {
  setsid();
  exec_with_terminal(tty_name, ignored_signal);
}

// A pseudo-terminal in unusual modes, so that putting back some default
// instead of the modes as found would show.
struct terminal_pair {
  int master = -1;
  int tty = -1;
  std::string tty_name;
  termios before{};

  terminal_pair() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    tty_name = ptsname(master);
    tty = open(tty_name.c_str(), O_RDWR | O_NOCTTY);
    if (tty < 0 || tcgetattr(tty, &before) != 0) return;
    before.c_lflag &= ~static_cast<tcflag_t>(ECHOCTL);
    before.c_iflag |= IXANY;
    before.c_cc[VERASE] = 'e';
    before.c_cc[VMIN] = 3;
    before.c_cc[VTIME] = 7;
    tcsetattr(tty, TCSANOW, &before);
    tcgetattr(tty, &before);
  }
  ~terminal_pair() {
    if (tty >= 0) close(tty);
    if (master >= 0) close(master);
  }
  bool ready() const { return tty >= 0; }
  bool modes_as_found() const {
    termios now{};
    return tcgetattr(tty, &now) == 0 && same_modes(before, now);
  }
};

// How the wait at the end is ended: by a key, by a signal sent with kill, or
// by a key after a signal that must not end it: one ignored when the
// program started, or a SIGTSTP that the kernel drops because no shell
// could continue the program.
struct ending {
  const char* name;
  int signal;               // sent once the wait has begun, or 0
  int ignored;              // ignored from the start, as under nohup, or 0
  const char* key;          // typed after the signal, or "" when it ends it
  const char* typed_ahead;  // typed with the last answer, before the wait
};

// What the terminal still holds for its next reader, such as the shell: the
// modes are switched so that a read takes whatever is there, even without
// a line end, and returns at once when nothing is.
std::string left_for_next_reader(int tty) {
  termios modes{};
  if (tcgetattr(tty, &modes) != 0) return "(no modes)";
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  modes.c_cc[VMIN] = 0;
  modes.c_cc[VTIME] = 0;
  if (tcsetattr(tty, TCSANOW, &modes) != 0) return "(modes not set)";
  char buffer[64];
  const ssize_t n = read(tty, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
}

TEST(TerminalRunTest, WaitsForOneUnechoedKeyAndRestoresTheTerminal) {
  if (program_is_wasi()) GTEST_SKIP() << kNoTerminalUnderWasi;
  if (program_is_emulated()) GTEST_SKIP() << "needs the native program";
  static const ending cases[] = {
    {"a letter", 0, 0, "x", ""},
    {"Ctrl-C", 0, 0, "\x03", ""},
    {"a letter typed ahead, then another", 0, 0, "y", "x"},
    {"an arrow typed ahead, then a letter", 0, 0, "y", "\x1b[A"},
    // The rest of the arrow's bytes must not reach the shell after it.
    {"an arrow", 0, 0, "\x1b[A", ""},
    {"a letter and an arrow at once", 0, 0, "x\x1bOB", ""},
    {"SIGHUP", SIGHUP, 0, "", ""},
    {"SIGINT", SIGINT, 0, "", ""},
    {"SIGQUIT", SIGQUIT, 0, "", ""},
    {"SIGTERM", SIGTERM, 0, "", ""},
    {"SIGUSR1", SIGUSR1, 0, "", ""},
    {"SIGUSR2", SIGUSR2, 0, "", ""},
    {"SIGALRM", SIGALRM, 0, "", ""},
    {"SIGVTALRM", SIGVTALRM, 0, "", ""},
    {"SIGPROF", SIGPROF, 0, "", ""},
    {"SIGXCPU", SIGXCPU, 0, "", ""},
    {"SIGXFSZ", SIGXFSZ, 0, "", ""},
    {"SIGPIPE", SIGPIPE, 0, "", ""},
#if defined(__linux__)
    {"SIGIO", SIGIO, 0, "", ""},
#endif
    {"an ignored SIGHUP, then a letter", SIGHUP, SIGHUP, "x", ""},
    {"an ignored SIGINT, then a letter", SIGINT, SIGINT, "x", ""},
    {"SIGTSTP with no shell to stop for, then a letter", SIGTSTP, 0, "x", ""},
  };
  for (const ending& c : cases) {
    SCOPED_TRACE(c.name);
    terminal_pair terminal;
    ASSERT_TRUE(terminal.ready());
    const pid_t child = fork();
    if (child == 0) exec_on_terminal(terminal.tty_name.c_str(), c.ignored);
    const std::string typed = std::string("4\n2\n1 2 5 10\n") + c.typed_ahead;
    ASSERT_EQ(static_cast<ssize_t>(typed.size()),
              write(terminal.master, typed.data(), typed.size()));
    std::string shown;
    const std::string total = "Minimum time required: 17\r\n\r\n";
    ASSERT_TRUE(read_until(terminal.master, total, &shown)) << shown;
    EXPECT_TRUE(in_key_wait(child, terminal.tty)) << "ended without a key";
    int status = 0;

    const std::string key = c.key;
    if (c.signal != 0) {
      ASSERT_EQ(0, kill(child, c.signal));
      if (!key.empty()) {
        EXPECT_TRUE(in_key_wait(child, terminal.tty, c.signal))
            << "ended by it, or not back in the wait";
      }
    }
    if (!key.empty()) {
      ASSERT_EQ(static_cast<ssize_t>(key.size()),
                write(terminal.master, key.data(), key.size()));
    }
    ASSERT_TRUE(wait_for_exit(child, &status));
    if (!key.empty()) {
      EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(0, WEXITSTATUS(status));
    } else {
      EXPECT_TRUE(WIFSIGNALED(status)) << "exited with " << status;
      EXPECT_EQ(c.signal, WTERMSIG(status));
    }
    const std::string after_key = rest_of_output(terminal.master, terminal.tty);
    const size_t total_at = shown.find(total);
    EXPECT_EQ("", shown.substr(total_at + total.size()) + after_key)
        << "echoed after the total";
    EXPECT_TRUE(terminal.modes_as_found()) << "the terminal's modes changed";
    EXPECT_EQ("", left_for_next_reader(terminal.tty))
        << "left on the terminal for the shell";
  }
}

// A group on the command line is planned at once: nothing typed at the
// terminal is read, no key is waited for, and the modes are never touched.
TEST(TerminalRunTest, GroupOnTheCommandLineNeitherReadsNorWaits) {
  if (emulator_writes_notes()) GTEST_SKIP() << "needs the native program";
  static const struct {
    std::vector<std::string> args;
    const char* last_line;
  } cases[] = {
      {{"-c", "2", "1", "2", "5", "10"}, "Minimum time required: 17\r\n"},
      {{"--format=table", "-c1", "5"}, "only one.\r\n"},
      {{"--format=json", "-c", "3", "1", "2"}, "\"total\": 2}\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    terminal_pair terminal;
    ASSERT_TRUE(terminal.ready());
    const std::string typed = "4 2 1 2\n";
    ASSERT_EQ(static_cast<ssize_t>(typed.size()),
              write(terminal.master, typed.data(), typed.size()));
    const pid_t child = fork();
    if (child == 0) {
      setsid();
      exec_with_terminal(terminal.tty_name.c_str(), 0, c.args);
    }
    std::string shown;
    EXPECT_TRUE(read_until(terminal.master, c.last_line, &shown)) << shown;
    int status = 0;
    ASSERT_TRUE(wait_for_exit(child, &status)) << "waited for a key";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(terminal.modes_as_found()) << "the terminal's modes changed";
    // What was typed is still there for whoever reads the terminal next.
    std::string left;
    char buffer[64];
    pollfd p{terminal.tty, POLLIN, 0};
    if (poll(&p, 1, 1000) > 0) {
      const ssize_t n = read(terminal.tty, buffer, sizeof buffer);
      if (n > 0) left.assign(buffer, static_cast<size_t>(n));
    }
    EXPECT_EQ(typed, left) << "the program read the terminal";
  }
}

// What a stand-in for a job-control shell does, step by step.  The steps
// that look at something add what they saw to the shell's report.
enum class act {
  await_raw,      // "raw" once the key wait's mode is on, else "not raw"
  await_change,   // how the program stopped or ended, else "running"
  await_nothing,  // "running" while nothing happens for a while
  compare_modes,  // "modes as found" or "modes changed"
  send,           // sends the step's signal to the program with kill
  take_terminal,  // the shell takes the terminal back, as after a stop
  foreground,     // fg: hands the terminal over and continues the job
  background,     // bg: continues the job and keeps the terminal
  press_key,      // types a letter
};

struct step {
  act what;
  int signal;  // for act::send
};

std::string signal_name(int signal_number) {
  static const struct {
    int number;
    const char* name;
  } names[] = {{SIGTSTP, "SIGTSTP"}, {SIGTTIN, "SIGTTIN"}, {SIGTTOU, "SIGTTOU"},
               {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"},   {SIGHUP, "SIGHUP"}};
  for (const auto& n : names) {
    if (n.number == signal_number) return n.name;
  }
  return "signal " + std::to_string(signal_number);
}

std::string status_text(int status) {
  if (WIFEXITED(status))
    return "exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ended by " + signal_name(WTERMSIG(status));
  return "stopped by " + signal_name(WSTOPSIG(status));
}

// The stand-in shell's view of its one job, the program.
class stand_in_shell {
 public:
  stand_in_shell(const terminal_pair& terminal, pid_t program)
      : terminal_(terminal), program_(program) {}

  // What the shell saw, a line for each looking step.
  const std::string& report() const { return report_; }

  void run(const step& s) {
    switch (s.what) {
      case act::await_raw:
        see(await([this] { return in_raw_mode(); }, kPatience) ? "raw"
                                                               : "not raw");
        break;
      case act::await_change:
        see(await_change(kPatience));
        break;
      case act::await_nothing:
        see(await_change(milliseconds(500)));
        break;
      case act::compare_modes:
        see(terminal_.modes_as_found() ? "modes as found" : "modes changed");
        break;
      default:
        act_on(s);
    }
  }

  // Ends the program if the steps did not, so that nothing is left behind.
  void finish() {
    if (ended_) return;
    kill(program_, SIGKILL);
    int status = 0;
    waitpid(program_, &status, 0);
  }

 private:
  void act_on(const step& s) {
    switch (s.what) {
      case act::send:
        kill(program_, s.signal);
        break;
      case act::take_terminal:
        tcsetpgrp(terminal_.tty, getpgrp());
        break;
      case act::foreground:
        tcsetpgrp(terminal_.tty, program_);
        kill(-program_, SIGCONT);
        break;
      case act::background:
        kill(-program_, SIGCONT);
        break;
      case act::press_key:
        if (write(terminal_.master, "x", 1) != 1) see("could not type");
        break;
      default:
        break;
    }
  }

  void see(const std::string& what) { report_ += what + "\n"; }

  bool in_raw_mode() const {
    termios now{};
    return tcgetattr(terminal_.tty, &now) == 0 && (now.c_lflag & ICANON) == 0;
  }

  std::string await_change(steady_clock::duration patience) {
    int status = 0;
    const bool changed = await(
        [&] { return waitpid(program_, &status, WNOHANG | WUNTRACED) > 0; },
        patience);
    if (!changed) return "running";
    ended_ = !WIFSTOPPED(status);
    return status_text(status);
  }

  // Polls `done` until it holds or time runs out, and meanwhile reads what
  // the program shows, so that its writes never block.
  template <typename condition>
  bool await(condition done, steady_clock::duration patience) {
    const auto deadline = steady_clock::now() + patience;
    while (!done()) {
      if (steady_clock::now() > deadline) return false;
      std::string shown;
      read_until(terminal_.master, "nothing", &shown, milliseconds(5));
    }
    return true;
  }

  const terminal_pair& terminal_;
  const pid_t program_;
  bool ended_ = false;
  std::string report_;
};

// Runs in a forked child: leads a new session with the terminal as its
// controlling one and SIGTTOU ignored, as a job-control shell does, starts
// the program as a job in a process group of its own that owns the
// terminal, answers the dialogue, takes the steps, and writes its report.
[[noreturn]] void run_job(const terminal_pair& terminal, int ignored_signal,
                          const std::vector<step>& steps, int report_fd) {
  if (setsid() < 0 || ioctl(terminal.tty, TIOCSCTTY, 0) != 0) _exit(2);
  signal(SIGTTOU, SIG_IGN);
  const pid_t program = fork();
  if (program == 0) {
    setpgid(0, 0);
    tcsetpgrp(terminal.tty, getpid());
    signal(SIGTTOU, SIG_DFL);
    exec_with_terminal(terminal.tty_name.c_str(), ignored_signal);
  }
  setpgid(program, program);
  tcsetpgrp(terminal.tty, program);
  stand_in_shell shell(terminal, program);
  const std::string answers = "2 2 1 2\n";
  if (write(terminal.master, answers.data(), answers.size()) < 0) _exit(1);
  for (const step& s : steps) shell.run(s);
  shell.finish();
  const std::string& report = shell.report();
  const bool written = write(report_fd, report.data(), report.size()) ==
                       static_cast<ssize_t>(report.size());
  _exit(written ? 0 : 1);
}

// Reads what the forked shell reports until it closes the pipe.
std::string read_report(int report_fd) {
  std::string report;
  char buffer[256];
  ssize_t n = 0;
  while ((n = read(report_fd, buffer, sizeof buffer)) > 0) {
    report.append(buffer, static_cast<size_t>(n));
  }
  return report;
}

// Run from a stand-in job-control shell, as from an interactive shell, the
// program puts the terminal back before a SIGTSTP stop, goes back into the
// key wait on every fg, leaves the terminal alone in the background (where
// reading it stops the program by SIGTTIN), and then still ends by a key
// with the terminal as found.
TEST(TerminalRunTest, StopsAndContinuesAsAJobWithTheTerminalAsFound) {
  if (program_is_wasi()) GTEST_SKIP() << kNoTerminalUnderWasi;
  if (program_is_emulated()) GTEST_SKIP() << "needs the native program";
  constexpr step raw{act::await_raw, 0};
  constexpr step change{act::await_change, 0};
  constexpr step nothing{act::await_nothing, 0};
  constexpr step modes{act::compare_modes, 0};
  constexpr step stop{act::send, SIGTSTP};
  constexpr step take{act::take_terminal, 0};
  constexpr step fg{act::foreground, 0};
  constexpr step bg{act::background, 0};
  constexpr step key{act::press_key, 0};
  static const struct {
    const char* name;
    int ignored;  // ignored when the program starts, or 0
    std::vector<step> steps;
    std::string seen;
  } cases[] = {
      {"a key",
       0,
       {raw, key, change, modes},
       "raw\nexited with 0\nmodes as found\n"},
      {"SIGINT",
       0,
       {raw, {act::send, SIGINT}, change, modes},
       "raw\nended by SIGINT\nmodes as found\n"},
      {"SIGTSTP, fg, a key",
       0,
       {raw, stop, change, modes, take, fg, raw, key, change, modes},
       "raw\nstopped by SIGTSTP\nmodes as found\nraw\nexited with 0\n"
       "modes as found\n"},
      {"SIGTSTP, fg, SIGTSTP, fg, a key",
       0,
       {raw, stop, change, modes, take, fg, raw, stop, change, modes, take, fg,
        raw, key, change, modes},
       "raw\nstopped by SIGTSTP\nmodes as found\nraw\nstopped by SIGTSTP\n"
       "modes as found\nraw\nexited with 0\nmodes as found\n"},
      {"SIGTSTP, bg, fg, a key",
       0,
       {raw, stop, change, modes, take, bg, change, modes, fg, raw, key, change,
        modes},
       "raw\nstopped by SIGTSTP\nmodes as found\nstopped by SIGTTIN\n"
       "modes as found\nraw\nexited with 0\nmodes as found\n"},
      {"SIGTSTP in the background, where putting the terminal back stops "
       "by SIGTTOU until fg",
       0,
       {raw, take, stop, change, fg, change, modes, take, fg, raw, key, change,
        modes},
       "raw\nstopped by SIGTTOU\nstopped by SIGTSTP\nmodes as found\nraw\n"
       "exited with 0\nmodes as found\n"},
      {"SIGTSTP, then SIGTERM and SIGCONT as a shell's kill sends them",
       0,
       {raw,
        stop,
        change,
        take,
        {act::send, SIGTERM},
        {act::send, SIGCONT},
        change,
        modes},
       "raw\nstopped by SIGTSTP\nended by SIGTERM\nmodes as found\n"},
      {"an ignored SIGTSTP, then a key",
       SIGTSTP,
       {raw, stop, nothing, raw, key, change, modes},
       "raw\nrunning\nraw\nexited with 0\nmodes as found\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    terminal_pair terminal;
    ASSERT_TRUE(terminal.ready());
    int report[2];
    ASSERT_EQ(0, pipe(report));
    const pid_t shell = fork();
    if (shell == 0) {
      close(report[0]);
      run_job(terminal, c.ignored, c.steps, report[1]);
    }
    close(report[1]);
    EXPECT_EQ(c.seen, read_report(report[0]));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(shell, waitpid(shell, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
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
  // Reads until `times` shown lines begin with `wanted`, and says "" then.
  // Fails at once, saying so, when the screen is no longer on its way to
  // `expected`, every line of the dialogue in the end; and fails by
  // kPatience, or by the test's `bound` if that comes first.
  std::string shows(const std::string& wanted,
                    const std::vector<std::string>& expected,
                    steady_clock::time_point bound, int times = 1) {
    const auto deadline = std::min(bound, steady_clock::now() + kPatience);
    for (;;) {
      const auto lines = screen_.lines();
      const auto seen = std::count_if(
          lines.begin(), lines.end(), [&](const std::string& line) {
            return line.compare(0, wanted.size(), wanted) == 0;
          });
      if (seen >= times) return "";
      if (!on_the_way_to(expected)) return "the screen went another way";
      if (steady_clock::now() > deadline) return "not shown in time";
      read_for(milliseconds(20));
    }
  }
  // Once the program has ended, reads what it still wrote.
  void read_to_end() { screen_.feed(rest_of_output(master_, tty_)); }
  void read_for(steady_clock::duration patience) {
    std::string bytes;
    read_until(master_, "nothing", &bytes, patience);
    screen_.feed(bytes);
  }
  // True while every line of the dialogue shown so far is the start of the
  // same line of `expected`: a console may erase a line and draw it again,
  // but each state is a part of the line to come.
  bool on_the_way_to(const std::vector<std::string>& expected) const {
    const std::vector<std::string> shown = dialogue();
    if (shown.size() > expected.size()) return false;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (expected[i].compare(0, shown[i].size(), shown[i]) != 0) return false;
    }
    return true;
  }
  // Every shown line, an emulator's notes too.
  std::vector<std::string> lines() const { return screen_.lines(); }
  // The shown lines from the program's first prompt on; an emulator may
  // write notes of its own before it.
  std::vector<std::string> dialogue() const {
    std::vector<std::string> lines = screen_.lines();
    size_t first = 0;
    while (first < lines.size() &&
           lines[first].rfind("Enter number of people:", 0) != 0) {
      ++first;
    }
    lines.erase(lines.begin(),
                lines.begin() + static_cast<std::ptrdiff_t>(first));
    return lines;
  }

 private:
  int master_ = -1;
  int tty_ = -1;
  std::string tty_name_;
  console_screen screen_;
};

// Waits until the program waits for its key, and fails if it ends first.
// Natively that is the moment it reads the terminal in the wait's mode.
// Wine keeps the terminal in its own raw mode throughout, and drops keys
// typed before its wait: there, a while without an end, which is also the
// time it takes to begin the wait.
void await_key_wait(console* screen, pid_t child) {
  if (program_is_emulated()) {
    screen->read_for(kNothingHappens);
    EXPECT_FALSE(has_ended(child)) << "ended without a key";
  } else {
    EXPECT_TRUE(in_key_wait(child, screen->tty())) << "ended without a key";
  }
}

// The console shows each prompt, what the user typed and the program's
// answer, then waits for one key that it does not show, and ends with
// status 0.  Wine's console reads the terminal raw and echoes input itself;
// keys typed before it has switched the terminal over would be echoed
// twice, so they wait for that.
TEST(TerminalRunTest, ConsoleShowsTheDialogueAndWaitsForOneUnechoedKey) {
  if (program_is_wasi()) GTEST_SKIP() << kNoTerminalUnderWasi;
  static const struct {
    const char* name;
    std::vector<std::string> answers;  // one for each prompt
    const char* typed_ahead;           // typed with the last answer
    std::vector<std::string> shown;
  } cases[] = {
      {"after the total",
       {"4", "2", "1 2 5 10"},
       "",
       {"Enter number of people: 4", "", "Capacity of boat: 2", "",
        "Enter time:", "1 2 5 10", "", "Go: 1 2", "Return: 1", "Go: 10 5",
        "Return: 2", "Go: 1 2", "", "Minimum time required: 17"}},
      {"after the total, with keys typed ahead",
       {"4", "2", "1 2 5 10"},
       "xyz",
       {"Enter number of people: 4", "", "Capacity of boat: 2", "",
        "Enter time:", "1 2 5 10", "", "Go: 1 2", "Return: 1", "Go: 10 5",
        "Return: 2", "Go: 1 2", "", "Minimum time required: 17"}},
      {"after the capacity-1 message",
       {"3", "1"},
       "",
       {"Enter number of people: 3", "", "Capacity of boat: 1", "",
        "No solution. Becuase,boat capacity is only one."}},
      {"after the capacity-1 message, with a key typed ahead",
       {"3", "1"},
       "x",
       {"Enter number of people: 3", "", "Capacity of boat: 1", "",
        "No solution. Becuase,boat capacity is only one."}},
  };
  static const char* const prompts[] = {
      "Enter number of people:", "Capacity of boat:", "Enter time:"};
  const auto bound = steady_clock::now() + kSessionsBound;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A native terminal echoes keys typed ahead while the line is read; the
    // test above tries them there.
    if (*c.typed_ahead != '\0' && !program_is_emulated()) continue;
    console screen;
    ASSERT_FALSE(screen.tty_name().empty());
    const pid_t child = fork();
    if (child == 0) exec_on_terminal(screen.tty_name().c_str(), 0);
    for (size_t i = 0; i < c.answers.size(); ++i) {
      ASSERT_EQ("", screen.shows(prompts[i], c.shown, bound))
          << ::testing::PrintToString(screen.lines());
      if (program_is_emulated()) {
        ASSERT_TRUE(wait_for_raw_mode(screen.tty()));
      }
      const bool last = i + 1 == c.answers.size();
      screen.type(c.answers[i] + "\r" + (last ? c.typed_ahead : ""));
    }
    ASSERT_EQ("", screen.shows(c.shown.back(), c.shown, bound))
        << ::testing::PrintToString(screen.dialogue());
    await_key_wait(&screen, child);
    screen.type("x");
    int status = 0;
    ASSERT_TRUE(wait_for_exit(child, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    screen.read_to_end();
    EXPECT_EQ(c.shown, screen.dialogue());
  }
}

// One answer at the console, typed once its prompt is shown.  A prompt
// asked again is waited for until it is shown once more.
struct typed_answer {
  const char* prompt;
  std::string keys;  // ending in Enter ("\r"), or Ctrl-D alone
};

// A whole session at the console: the answers, everything the screen shows
// from the first prompt on by the time of the key wait, and the status after
// the key.
struct console_session {
  const char* name;
  std::vector<typed_answer> answers;
  std::vector<std::string> shown;
  int status;
};

// Runs one session on a console of its own, by `bound` at the latest, and
// checks its screen and its status.  The key that ends the wait is typed
// once the wait has begun, so that the wait does not drop it as typed
// ahead.
void run_console_session(const console_session& s,
                         steady_clock::time_point bound) {
  SCOPED_TRACE(s.name);
  console screen;
  ASSERT_FALSE(screen.tty_name().empty());
  const pid_t child = fork();
  if (child == 0) exec_on_terminal(screen.tty_name().c_str(), 0);
  for (size_t i = 0; i < s.answers.size(); ++i) {
    const typed_answer& a = s.answers[i];
    int times = 1;
    for (size_t k = 0; k < i; ++k) {
      if (std::string(s.answers[k].prompt) == a.prompt) ++times;
    }
    ASSERT_EQ("", screen.shows(a.prompt, s.shown, bound, times))
        << ::testing::PrintToString(screen.dialogue());
    if (program_is_emulated()) {
      ASSERT_TRUE(wait_for_raw_mode(screen.tty()));
    }
    screen.type(a.keys);
  }
  ASSERT_EQ("", screen.shows(s.shown.back(), s.shown, bound))
      << ::testing::PrintToString(screen.dialogue());
  await_key_wait(&screen, child);
  screen.type("x");
  int status = 0;
  ASSERT_TRUE(wait_for_exit(child, &status));
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(s.status, WEXITSTATUS(status));
  screen.read_to_end();
  EXPECT_EQ(s.shown, screen.dialogue());
}

constexpr char kAskPeople[] = "Enter number of people:";
constexpr char kAskCapacity[] = "Capacity of boat:";
constexpr char kAskTimes[] = "Enter time:";

// These lines, then the plan of the times 1 2 5 10 as the screen shows it.
std::vector<std::string> with_plan_of_four(std::vector<std::string> before) {
  const std::vector<std::string> plan = {
      "",          "Go: 1 2", "Return: 1", "Go: 10 5",
      "Return: 2", "Go: 1 2", "",          "Minimum time required: 17"};
  before.insert(before.end(), plan.begin(), plan.end());
  return before;
}

// A console takes an error line for each slip and asks again for the value
// it needs, keeping what it has accepted, however often it is asked: a
// number of people at once against its range, before the capacity is asked.
// What followed a slip on its line is dropped, numbers past the last time
// are counted, and the end of the input still ends the dialogue.
TEST(TerminalRunTest, AsksAgainForEachSlipAndKeepsWhatItAccepted) {
  if (program_is_wasi()) GTEST_SKIP() << kNoTerminalUnderWasi;
  if (program_is_emulated()) GTEST_SKIP() << "the console test runs there";
  const std::vector<std::string> people_and_boat = {"Enter number of people: 4",
                                                    "", "Capacity of boat: 2",
                                                    "", "Enter time:"};
  const auto after_sizes = [&](std::vector<std::string> lines) {
    std::vector<std::string> all = people_and_boat;
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
  };
  const std::vector<typed_answer> sizes = {{kAskPeople, "4\r"},
                                           {kAskCapacity, "2\r"}};
  const auto then = [&](std::vector<typed_answer> more) {
    std::vector<typed_answer> all = sizes;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const console_session sessions[] = {
      {"people not a number",
       {{kAskPeople, "four\r"},
        {kAskPeople, "4\r"},
        {kAskCapacity, "2\r"},
        {kAskTimes, "1 2 5 10\r"}},
       with_plan_of_four({"Enter number of people: four", "",
                          "Error: the number of people is not a whole number.",
                          "Enter number of people: 4", "",
                          "Capacity of boat: 2", "",
                          "Enter time:", "1 2 5 10"}),
       0},
      {"people out of range, again and again",
       {{kAskPeople, "51\r"},
        {kAskPeople, "0 2\r"},
        {kAskPeople, "4\r"},
        {kAskCapacity, "2\r"},
        {kAskTimes, "1 2 5 10\r"}},
       with_plan_of_four(
           {"Enter number of people: 51", "",
            "Error: the number of people is out of range; it must be from 1 "
            "to 50.",
            "Enter number of people: 0 2", "",
            "Error: the number of people is out of range; it must be from 1 "
            "to 50.",
            "Enter number of people: 4", "", "Capacity of boat: 2", "",
            "Enter time:", "1 2 5 10"}),
       0},
      {"capacity not a number, with the rest of its line",
       {{kAskPeople, "4\r"},
        {kAskCapacity, "two 2\r"},
        {kAskCapacity, "2\r"},
        {kAskTimes, "1 2 5 10\r"}},
       with_plan_of_four(
           {"Enter number of people: 4", "", "Capacity of boat: two 2", "",
            "Error: the capacity of the boat is not a whole "
            "number.",
            "Capacity of boat: 2", "", "Enter time:", "1 2 5 10"}),
       0},
      {"capacity out of range",
       {{kAskPeople, "4\r"},
        {kAskCapacity, "0\r"},
        {kAskCapacity, "2\r"},
        {kAskTimes, "1 2 5 10\r"}},
       with_plan_of_four(
           {"Enter number of people: 4", "", "Capacity of boat: 0", "",
            "Error: the capacity of the boat is out of range; "
            "it must be from 2 to 2147483647.",
            "Capacity of boat: 2", "", "Enter time:", "1 2 5 10"}),
       0},
      {"a boat of one after a slip",
       {{kAskPeople, "100\r"}, {kAskPeople, "3\r"}, {kAskCapacity, "1\r"}},
       {"Enter number of people: 100", "",
        "Error: the number of people is out of range; it must be from 1 to "
        "50.",
        "Enter number of people: 3", "", "Capacity of boat: 1", "",
        "No solution. Becuase,boat capacity is only one."},
       0},
      {"the first time not a number",
       then({{kAskTimes, "x 2 5 10\r"}, {"Enter times 1 to 4:", "1 2 5 10\r"}}),
       with_plan_of_four(after_sizes(
           {"x 2 5 10", "", "Error: time 1 of 4 is not a whole number.",
            "Enter times 1 to 4: 1 2 5 10"})),
       0},
      {"a middle time out of range, with the rest of its line",
       then({{kAskTimes, "1 2147483648 5 10\r"},
             {"Enter times 2 to 4:", "2 5 10\r"}}),
       with_plan_of_four(after_sizes(
           {"1 2147483648 5 10", "",
            "Error: time 2 of 4 is out of range; it must be from -2147483648 "
            "to 2147483647.",
            "Enter times 2 to 4: 2 5 10"})),
       0},
      {"the last time not a number",
       then({{kAskTimes, "1 2 5 ten\r"}, {"Enter time 4 of 4:", "10\r"}}),
       with_plan_of_four(after_sizes(
           {"1 2 5 ten", "", "Error: time 4 of 4 is not a whole number.",
            "Enter time 4 of 4: 10"})),
       0},
      {"numbers past the last time", then({{kAskTimes, "1 2 5 10 7 8\r"}}),
       with_plan_of_four(after_sizes(
           {"1 2 5 10 7 8", "",
            "2 more numbers were typed than people; they were not used."})),
       0},
      {"a number past the last time asked again",
       then({{kAskTimes, "1 2 x\r"}, {"Enter times 3 to 4:", "5 10 11\r"}}),
       with_plan_of_four(after_sizes(
           {"1 2 x", "", "Error: time 3 of 4 is not a whole number.",
            "Enter times 3 to 4: 5 10 11", "",
            "1 more number was typed than people; it was not used."})),
       0},
      {"the end of the input after a slip",
       then({{kAskTimes, "1 x\r"}, {"Enter times 2 to 4:", "\x04"}}),
       after_sizes({"1 x", "", "Error: time 2 of 4 is not a whole number.",
                    "Enter times 2 to 4:",
                    "Error: the input ended before time 2 of 4."}),
       1},
  };
  const auto bound = steady_clock::now() + kSessionsBound;
  for (const console_session& s : sessions) run_console_session(s, bound);
}

// The same on a Windows console, where Wine gives the program one: a slip
// is refused and asked for again.
TEST(TerminalRunTest, ConsoleAsksAgainForASlip) {
  if (program_is_wasi()) GTEST_SKIP() << kNoTerminalUnderWasi;
  run_console_session(
      {"a capacity not a number",
       {{kAskPeople, "4\r"},
        {kAskCapacity, "two\r"},
        {kAskCapacity, "2\r"},
        {kAskTimes, "1 2 5 10\r"}},
       with_plan_of_four(
           {"Enter number of people: 4", "", "Capacity of boat: two", "",
            "Error: the capacity of the boat is not a whole "
            "number.",
            "Capacity of boat: 2", "", "Enter time:", "1 2 5 10"}),
       0},
      steady_clock::now() + kSessionsBound);
}

}  // namespace
