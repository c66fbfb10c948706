// run_program with CreateProcess, and pipes polled with PeekNamedPipe while
// WaitForSingleObject watches for the end.

#define NOMINMAX  // std::min, not the macro
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "support/program_under_test.h"

namespace {

// A pipe of which the child inherits one end and never the other.
struct pipe_ends {
  // Null means not open or already closed, so run_program can close every end once more on its way
  // out.
  HANDLE read = nullptr;
  HANDLE write = nullptr;
};

// Resets the handle to null, which makes a second call harmless. A failed CreateFileA gives
// INVALID_HANDLE_VALUE, which is not closed either.
void close_handle(HANDLE* handle) {
  if (*handle != nullptr && *handle != INVALID_HANDLE_VALUE) {
    CloseHandle(*handle);
  }
  *handle = nullptr;
}

// Both ends start inheritable, then the parent's end loses the flag. A child holding the write end
// of its own input would never see that input end.
bool make_pipe(bool child_reads, pipe_ends* ends) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  if (!CreatePipe(&ends->read, &ends->write, &inherited, 1 << 16)) {
    return false;
  }
  HANDLE kept = child_reads ? ends->write : ends->read;
  return SetHandleInformation(kept, HANDLE_FLAG_INHERIT, 0) != 0;
}

// One word as the C runtime's parser splits it back out: in quotes, with
// the backslashes before a quote doubled.
std::string quoted(const std::string& word) {
  std::string line = "\"";
  size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count as escapes only before a quote: n of them become 2n + 1 there and stay n
    // before other characters. The word a\"b has one, so three are written before its quote.
    line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    line += c;
    backslashes = 0;
  }
  line.append(backslashes * 2, '\\');
  return line + "\"";
}

std::string command_line(const run_setup& setup) {
  std::vector<std::string> command = program_command();
  // Only the first word, the path to start, gets backslashes; the other words keep their slashes.
  std::replace(command[0].begin(), command[0].end(), '/', '\\');
  command.insert(command.end(), setup.args.begin(), setup.args.end());
  std::string line;
  for (const std::string& word : command) line += quoted(word) + " ";
  return line;
}

// Reads what is there without blocking.
void drain(HANDLE pipe, std::string* into) {
  char buffer[4096];
  DWORD available = 0;
  while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) &&
         available > 0) {
    DWORD n = 0;
    // Asking for no more than is there keeps ReadFile from blocking: 5000 waiting bytes are read
    // as 4096, then 904.
    const DWORD wanted = std::min<DWORD>(available, sizeof buffer);
    if (!ReadFile(pipe, buffer, wanted, &n, nullptr) || n == 0) return;
    into->append(buffer, n);
  }
}

void collect(HANDLE process, HANDLE out, HANDLE err, run_result* result) {
  const auto deadline = run_deadline();
  while (std::chrono::steady_clock::now() < deadline) {
    // The wait comes before the draining, so once it reports the end, the drains below still pick
    // up the child's last output. Its 20 ms also pace the loop.
    const DWORD waited = WaitForSingleObject(process, 20);
    drain(out, &result->out);
    drain(err, &result->err);
    if (waited == WAIT_OBJECT_0) {
      result->ended = true;
      break;
    }
  }
  if (!result->ended) TerminateProcess(process, 1);
  // TerminateProcess only begins the ending, and the exit code is final once the process is
  // signalled.
  WaitForSingleObject(process, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  // There are no signals here, so a run counts as exited unless it was killed at the deadline; a
  // killed one has exit code 1.
  result->exited = result->ended;
  result->exit_code = static_cast<int>(code);
}

// The child's standard input: its end of the pipe, or the null device.
HANDLE child_input(const run_setup& setup, const pipe_ends& in) {
  if (setup.in != input_kind::dev_null) return in.read;
  // The child can use the null device only if its handle is inheritable.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  return CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherited, OPEN_EXISTING, 0, nullptr);
}

bool start(const run_setup& setup, HANDLE in, HANDLE out, HANDLE err,
           PROCESS_INFORMATION* process) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = setup.out == output_kind::closed ? nullptr : out;
  startup.hStdError = err;
  std::string line = command_line(setup);
  return CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, process) != 0;
}

}  // namespace

bool have_full_device() { return false; }

run_result run_program(const run_setup& setup) {
  run_result result;
  pipe_ends in, out, err;
  if (!make_pipe(true, &in) || !make_pipe(false, &out) ||
      !make_pipe(false, &err)) {
    ADD_FAILURE() << "CreatePipe failed: " << GetLastError();
    return result;
  }
  EXPECT_NE(output_kind::full_device, setup.out) << "Windows has no such";
  HANDLE input = child_input(setup, in);
  PROCESS_INFORMATION process{};
  const bool started = start(setup, input, out.write, err.write, &process);
  // Only the null device is a handle of its own; otherwise input is in.read, closed just below.
  if (input != in.read) close_handle(&input);
  // While the parent held these ends, a pipe would not break when the child closed its own.
  close_handle(&in.read);
  close_handle(&out.write);
  close_handle(&err.write);
  if (!started) {
    ADD_FAILURE() << "CreateProcess failed: " << GetLastError();
  } else {
    if (setup.out == output_kind::broken_pipe) close_handle(&out.read);
    if (setup.in != input_kind::dev_null) {
      // A program that needs none of its input may have ended before it is
      // written, and then nobody is left to read it.
      DWORD written = 0;
      if (!WriteFile(in.write, setup.input.data(),
                     static_cast<DWORD>(setup.input.size()), &written,
                     nullptr)) {
        const DWORD error = GetLastError();
        EXPECT_TRUE(error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE)
            << "writing the input failed with " << error;
      } else {
        EXPECT_EQ(setup.input.size(), written);
      }
    }
    // This gives the child its end of input; a pipe left open stays so until collect returns.
    if (setup.in != input_kind::pipe_left_open) close_handle(&in.write);
    collect(process.hProcess, out.read, err.read, &result);
    close_handle(&process.hProcess);
    close_handle(&process.hThread);
  }
  close_handle(&in.write);
  close_handle(&out.read);
  close_handle(&err.read);
  return result;
}
