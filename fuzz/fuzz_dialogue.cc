// Runs the whole dialogue on arbitrary bytes, with each planner, and checks
// that every run ends in one of its documented ways: a refusal with status 1,
// the capacity-1 message, or a plan whose printed trips add up to the printed
// total.  Where both planners print a plan, the shortest is no longer than
// the greedy one.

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

// Returns whether a plan was printed, with its total in *total.
bool check_plan(const std::string& output, int64_t* total) {
  if (ends_with(output,
                "\nNo solution. Becuase,boat capacity is only one.\n")) {
    return false;
  }
  trip_report report;
  const std::string malformed = parse_trip_report(output, &report);
  if (!malformed.empty()) fail(malformed.c_str(), output);
  if (sum_of_trips(report) != report.total) {
    fail("the trips do not add up to the total", output);
  }
  *total = report.total;
  return true;
}

// Returns whether a plan was printed, with its total in *total.
bool check_run(const std::string& input, plan_mode mode, int64_t* total) {
  std::string output;
  const int status = run_dialogue_on(input, &output, mode);
  if (output.compare(0, 24, "Enter number of people: ") != 0) {
    fail("no first prompt", output);
  }
  if (status == exit_refused) {
    check_refusal(output);
    return false;
  }
  if (status != exit_ok) fail("an undocumented exit status", output);
  return check_plan(output, total);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  int64_t greedy = 0;
  int64_t shortest = 0;
  // Both run whatever the first finds, so that each gets its own checks.
  const bool greedy_planned = check_run(input, plan_mode::greedy, &greedy);
  const bool shortest_planned =
      check_run(input, plan_mode::shortest, &shortest);
  if (greedy_planned && shortest_planned && shortest > greedy) {
    fail("a shortest plan above the greedy", input);
  }
  return 0;
}
