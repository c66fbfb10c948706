// Which built program the process-level tests run, and how.  By default it is
// the native build; RIVER_CROSSING_PROGRAM, RIVER_CROSSING_RUNNER and
// RIVER_CROSSING_CRLF let the same tests run a cross-built program under an
// emulator that writes Windows line ends.

#ifndef RIVER_CROSSING_TESTS_PROGRAM_UNDER_TEST_H_
#define RIVER_CROSSING_TESTS_PROGRAM_UNDER_TEST_H_

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

inline std::string environment_or(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// True when the program runs under an emulator rather than by itself.
inline bool program_is_emulated() {
  return !environment_or("RIVER_CROSSING_RUNNER", "").empty();
}

// The command line that starts the program.
inline std::vector<std::string> program_command() {
  std::vector<std::string> command;
  if (program_is_emulated()) {
    command.push_back(environment_or("RIVER_CROSSING_RUNNER", ""));
  }
  command.push_back(
      environment_or("RIVER_CROSSING_PROGRAM", RIVER_CROSSING_BUILT_PROGRAM));
  return command;
}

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

// The output the program should write for `expected`, which has "\n" ends.
inline std::string in_program_line_ends(const std::string& expected) {
  if (environment_or("RIVER_CROSSING_CRLF", "0") != "1") return expected;
  std::string converted;
  for (char c : expected) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

#endif  // RIVER_CROSSING_TESTS_PROGRAM_UNDER_TEST_H_
