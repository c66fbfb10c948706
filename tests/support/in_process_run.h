// Whole runs of the program inside the test's own process, on memory for
// its standard streams, so that a test can try many command lines fast and
// look at everything that crossed each stream.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_IN_PROCESS_RUN_H_
#define RIVER_CROSSING_TESTS_SUPPORT_IN_PROCESS_RUN_H_

#include <string>
#include <vector>

#include "app/program.h"
#include "io/byte_io.h"
#include "support/memory_io.h"

// What one run gave: its status, what it wrote to each stream, and how many
// reads of standard input it made (for a memory_source of the run's own).
struct in_process_result {
  int status;
  std::string out;
  std::string err;
  int reads;
};

// Runs the program on these arguments, after its name, reading `in`; no key
// is waited for.  reads is -1, since the source is the caller's.
inline in_process_result run_in_process(const std::vector<std::string>& args,
                                        byte_source* in) {
  std::vector<const char*> argv{"river_crossing"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  memory_sink out;
  memory_sink err;
  const int status = run_program(static_cast<int>(argv.size()), argv.data(),
                                 program_io{in, &out, &err, {no_key, nullptr}});
  return in_process_result{status, out.taken, err.taken, -1};
}

// The same, with input as the whole of standard input.
inline in_process_result run_in_process(const std::vector<std::string>& args,
                                        const std::string& input = "") {
  memory_source in(input);
  in_process_result result = run_in_process(args, &in);
  result.reads = in.reads;
  return result;
}

#endif  // RIVER_CROSSING_TESTS_SUPPORT_IN_PROCESS_RUN_H_
