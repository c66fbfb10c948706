// Runs the whole dialogue on arbitrary bytes and checks that every run ends in
// one of its documented ways: a refusal with status 1, the capacity-1 message,
// or a plan whose printed trips add up to the printed total.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "dialogue.h"
#include "trip_report.h"

namespace {

void no_key() {}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

[[noreturn]] void fail(const char* what, const std::string& output) {
  std::fprintf(stderr, "%s\n--- output ---\n%s\n", what, output.c_str());
  std::abort();
}

// A refusal is one "Error: " line, the last thing written, after the prompts.
void check_refusal(const std::string& output) {
  const size_t error_at = output.rfind("\nError: ");
  if (error_at == std::string::npos || !ends_with(output, ".\n") ||
      output.find('\n', error_at + 1) != output.size() - 1 ||
      output.find("Minimum time required") != std::string::npos) {
    fail("status 1 without a refusal", output);
  }
}

void check_plan(const std::string& output) {
  if (ends_with(output,
                "\nNo solution. Becuase,boat capacity is only one.\n")) {
    return;
  }
  trip_report report;
  const std::string malformed = parse_trip_report(output, &report);
  if (!malformed.empty()) fail(malformed.c_str(), output);
  if (sum_of_trips(report) != report.total) {
    fail("the trips do not add up to the total", output);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  const int status = run_dialogue(in, out, no_key, plan_mode::greedy);
  const std::string output = out.str();
  if (output.compare(0, 24, "Enter number of people: ") != 0) {
    fail("no first prompt", output);
  }
  if (status == exit_refused) {
    check_refusal(output);
  } else if (status == exit_ok) {
    check_plan(output);
  } else {
    fail("an undocumented exit status", output);
  }
  return 0;
}
