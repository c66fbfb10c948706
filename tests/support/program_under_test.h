// Which built program the process-level tests run, and how.  By default it is
// the native build; RIVER_CROSSING_PROGRAM, RIVER_CROSSING_RUNNER and
// RIVER_CROSSING_CRLF let the same tests run a cross-built program under an
// emulator that writes Windows line ends, and RIVER_CROSSING_WASI_MODULE
// runs a WebAssembly module under Node's WASI with the runner
// RIVER_CROSSING_WASI_RUNNER.  run_program starts it with POSIX calls or with
// Win32 ones, whichever the tests are built for.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
#define RIVER_CROSSING_TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_

#ifndef _WIN32
#include <unistd.h>
#endif

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

inline std::string environment_or(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// The WebAssembly module to run instead of a program of the machine; "" for
// none.
inline std::string wasi_module() {
  return environment_or("RIVER_CROSSING_WASI_MODULE", "");
}

// True when the program is a WebAssembly module run under Node's WASI, whose
// runner writes nothing of its own.
inline bool program_is_wasi() { return !wasi_module().empty(); }

// True when the program runs under an emulator rather than by itself.
inline bool program_is_emulated() {
  return program_is_wasi() ||
         !environment_or("RIVER_CROSSING_RUNNER", "").empty();
}

// True when an emulator may write notes of its own to standard error.
inline bool emulator_writes_notes() {
  return program_is_emulated() && !program_is_wasi();
}

// The command line that starts the program.
inline std::vector<std::string> program_command() {
  if (program_is_wasi()) return {RIVER_CROSSING_WASI_RUNNER, wasi_module()};
  std::vector<std::string> command;
  if (program_is_emulated()) {
    command.push_back(environment_or("RIVER_CROSSING_RUNNER", ""));
  }
  command.push_back(
      environment_or("RIVER_CROSSING_PROGRAM", RIVER_CROSSING_BUILT_PROGRAM));
  return command;
}

#ifndef _WIN32
// Replaces the calling process, a forked child, with the program started by
// command; 127 tells the parent that it could not be started.
[[noreturn]] inline void exec_command(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}
#endif

// The output the program should write for `expected`, which has "\n" ends.
inline std::string in_program_line_ends(const std::string& expected) {
#ifdef _WIN32
  constexpr char kWindowsLineEnds[] = "1";
#else
  constexpr char kWindowsLineEnds[] = "0";
#endif
  if (environment_or("RIVER_CROSSING_CRLF", kWindowsLineEnds) != "1") {
    return expected;
  }
  std::string converted;
  for (char c : expected) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

// How standard input reaches the program.
enum class input_kind {
  pipe_closed_after_input,
  pipe_left_open,  // a program that waited on it would never end
  dev_null,
  root_directory,  // "/", which cannot be read (POSIX only)
};

// Where standard output goes.
enum class output_kind {
  pipe,
  full_device,  // every write fails: a full disk
  closed,
  broken_pipe,  // a pipe whose reader has gone
};

struct run_setup {
  std::string input;
  std::vector<std::string> args = {};
  input_kind in = input_kind::pipe_closed_after_input;
  output_kind out = output_kind::pipe;
  // Standard input and output in non-blocking mode, which say "try again"
  // where a blocking pipe waits, and the output's pipe full until the
  // program has made its first write call, so that the call hears it
  // (POSIX only).
  bool nonblocking = false;
  // When not 0, the input is left open until this many lines of output have
  // come, and the program's memory is counted then, while it waits for more;
  // then the input is closed (POSIX only).
  size_t hold_until_lines = 0;
  // When true, the input is left open once the program has read all of it,
  // and its memory is counted then, as for hold_until_lines, for a program
  // that writes nothing before its input ends (POSIX only).
  bool hold_when_read = false;
};

struct run_result {
  bool ended = false;   // false when it had to be killed at the deadline
  bool exited = false;  // it returned or exited rather than died by a signal
  int exit_code = -1;
  int signal = 0;  // the signal that ended it
  // Under run_setup::hold_until_lines or hold_when_read, the program's own
  // memory at that
  // point: its anonymous pages in kilobytes, counted page by page from its
  // page tables, so that nothing else on the machine moves the figure; -1
  // where the tests cannot tell (not Linux, or the count never came).
  long held_memory = -1;
  std::string out;
  std::string err;
};

// The signal that a write to a pipe without a reader raises; 0 where there
// is none (Windows).
#ifdef _WIN32
constexpr int kBrokenPipeSignal = 0;
#else
constexpr int kBrokenPipeSignal = SIGPIPE;
#endif

// When a run that has not ended by itself is killed.
inline std::chrono::steady_clock::time_point run_deadline() {
  return std::chrono::steady_clock::now() +
         std::chrono::seconds(
             std::stoi(environment_or("RIVER_CROSSING_TIMEOUT", "20")));
}

#ifndef _WIN32
// How many read and write calls a process has made so far, those that
// failed among them, as /proc/PID/io counts them; -1 where the system does
// not tell.
struct call_count {
  long reads = -1;
  long writes = -1;
};

// The counts of the running process pid.
call_count count_calls(pid_t pid);

// Waits until the program, the process pid, waits on a descriptor that
// said "try again", or has ended: until it sleeps, or under WASI until it
// has made more read calls (reads) or write calls than since counts.  So a
// pipe left empty or full until then has given the program "try again"
// where it is in non-blocking mode; under WASI, where Node's own calls
// count too, maybe not.  Returns at once where the system does not tell,
// and at run_deadline().
void wait_for_call(pid_t pid, bool reads, const call_count& since);
#endif

// True where output_kind::full_device can be had: a /dev/full.
bool have_full_device();

// Starts the program with setup's arguments, gives it setup's input and
// waits for it to end, collecting what it writes, until run_deadline().
run_result run_program(const run_setup& setup);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_PROGRAM_UNDER_TEST_H_
