// Runs the program on arbitrary bytes in two ways and checks that every run
// ends in one of its documented ways.
//
// First the whole input is the dialogue's, with each planner: a refusal with
// status 1, the capacity-1 message, or a plan whose printed trips add up to
// the printed total; where both planners print a plan, the shortest is no
// longer than the greedy one.
//
// Then the input is a whole command line.  Where it holds a NUL, each word
// ends at a NUL, so that a word can hold any other byte (a line end, an
// escape, a byte past ASCII) and can be empty, and what follows the last NUL
// is standard input.  Without a NUL its first line holds the words, split
// at every space, and the rest is standard input.  A refused command line
// gets one usage line and status 2, a refused operand one error line and
// status 1, and a plan in any format must add up; the group on the command
// line never reads standard input.  A batch answers each group line of its
// standard input with one object, in order.  Under --explain, each line of
// reasons in text and table is one sentence, set aside before the plan is
// checked.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/program.h"
#include "support/memory_io.h"
#include "support/table_report.h"
#include "support/trip_report.h"

namespace {

const char capacity_one_line[] =
    "No solution. Becuase,boat capacity is only one.\n";
const char prompts[] =
    "Enter number of people: \nCapacity of boat: \nEnter time:\n\n";

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool starts_with(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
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

void check_trips(const std::string& malformed, const trip_report& report,
                 const std::string& output) {
  if (!malformed.empty()) fail(malformed.c_str(), output);
  if (sum_of_trips(report) != report.total) {
    fail("the trips do not add up to the total", output);
  }
}

// Returns whether a plan was printed, with its total in *total.
bool check_plan(const std::string& output, int64_t* total) {
  if (ends_with(output, std::string("\n") + capacity_one_line)) return false;
  trip_report report;
  check_trips(parse_trip_report(output, &report), report, output);
  *total = report.total;
  return true;
}

// Returns whether a plan was printed, with its total in *total.
bool check_run(const std::string& input, plan_mode mode, int64_t* total) {
  std::string output;
  const int status = run_dialogue_on(input, &output, mode);
  if (!starts_with(output, "Enter number of people: ")) {
    fail("no first prompt", output);
  }
  if (status == exit_refused) {
    check_refusal(output);
    return false;
  }
  if (status != exit_ok) fail("an undocumented exit status", output);
  return check_plan(output, total);
}

// The table's rows replay on the group that its first row shows.
void check_table(const std::string& text, const std::string& output) {
  table_plan plan;
  std::string why = parse_table_plan(text, &plan);
  if (why.empty() && plan.rows.empty()) why = "no rows";
  if (why.empty()) {
    std::vector<int64_t> group = plan.rows[0].start_bank;
    const std::vector<int64_t>& far = plan.rows[0].far_bank;
    group.insert(group.end(), far.begin(), far.end());
    why = replay_table(plan, group);
  }
  if (!why.empty()) fail(why.c_str(), output);
}

// The numbers that follow each "name": in the object, in order.
std::vector<int64_t> json_numbers(const std::string& json, const char* name) {
  const std::string key = std::string("\"") + name + "\": ";
  std::vector<int64_t> numbers;
  for (size_t at = json.find(key); at != std::string::npos;
       at = json.find(key, at + 1)) {
    numbers.push_back(
        std::strtoll(json.c_str() + at + key.size(), nullptr, 10));
  }
  return numbers;
}

// Brackets and braces close in order outside the strings.
bool json_nests(const std::string& json) {
  std::string open;
  bool in_string = false;
  for (const char c : json) {
    if (c == '"') in_string = !in_string;
    if (in_string || c == '"') continue;
    if (c == '{' || c == '[') open.push_back(c == '{' ? '}' : ']');
    if (c != '}' && c != ']') continue;
    if (open.empty() || open.back() != c) return false;
    open.pop_back();
  }
  return open.empty() && !in_string;
}

// One object on one line whose durations add up to its total and whose last
// clock is that total, or the capacity-1 object.
void check_json(const std::string& output) {
  if (!starts_with(output, "{\"capacity\": ") || !ends_with(output, "}\n") ||
      output.find('\n') != output.size() - 1 || !json_nests(output)) {
    fail("not one JSON object on one line", output);
  }
  if (output.find("\"total\": null") != std::string::npos) {
    if (output.find("\"trips\": [], ") == std::string::npos ||
        !ends_with(output, "\"reason\": \"" +
                               std::string(capacity_one_line,
                                           sizeof capacity_one_line - 2) +
                               "\"}\n")) {
      fail("a JSON answer to a boat of one that is not that", output);
    }
    return;
  }
  const std::vector<int64_t> durations = json_numbers(output, "duration");
  const std::vector<int64_t> clocks = json_numbers(output, "clock");
  const std::vector<int64_t> totals = json_numbers(output, "total");
  int64_t sum = 0;
  for (const int64_t d : durations) sum += d;
  if (durations.empty() || totals.size() != 1 || sum != totals[0] ||
      clocks.size() != durations.size() || clocks.back() != sum) {
    fail("the JSON trips do not add up to the total", output);
  }
}

// One object a group line, or two under --compare, in the order of the
// lines: a plan that adds up as the command line's JSON does, or an error
// that says what was refused; status 1 exactly when some line was refused.
void check_batch(int status, const std::string& output) {
  int64_t last_line = 0;
  bool refused = false;
  for (size_t at = 0; at < output.size();) {
    const size_t end = output.find('\n', at);
    if (end == std::string::npos)
      fail("a batch answer without its end", output);
    const std::string object = output.substr(at, end + 1 - at);
    const std::vector<int64_t> lines = json_numbers(object, "line");
    const std::string member = "{\"line\": " + std::to_string(lines[0]) + ", ";
    if (lines.size() != 1 || lines[0] < last_line ||
        !starts_with(object, member)) {
      fail("a batch answer without its line", output);
    }
    last_line = lines[0];
    const std::string rest = "{" + object.substr(member.size());
    if (starts_with(rest, "{\"error\": \"")) {
      refused = true;
      if (!ends_with(rest, ".\"}\n") || !json_nests(rest)) {
        fail("a batch error that is not one", output);
      }
    } else {
      check_json(rest);
    }
    at = end + 1;
  }
  if (status != (refused ? exit_refused : exit_ok)) {
    fail("a batch status that is not its answers'", output);
  }
}

// One standalone picture whose elements open and close in order.
void check_svg(const std::string& output) {
  std::vector<std::string> open;
  for (size_t at = output.find('<'); at != std::string::npos;
       at = output.find('<', at + 1)) {
    const size_t end = output.find('>', at);
    if (end == std::string::npos) fail("a tag without its end", output);
    const std::string tag = output.substr(at + 1, end - at - 1);
    if (tag[0] == '?' || tag.back() == '/') continue;
    const std::string name = tag.substr(0, tag.find_first_of(" \n"));
    if (name[0] != '/') {
      open.push_back(name);
    } else if (open.empty() || open.back() != name.substr(1)) {
      fail("an element closed out of order", output);
    } else {
      open.pop_back();
    }
  }
  if (!starts_with(output, "<?xml ") || !ends_with(output, "</svg>\n") ||
      !open.empty()) {
    fail("not one whole picture", output);
  }
}

// What the group on the command line writes when it is planned.
void check_operand_plan(trip_format format, const std::string& output) {
  if (format == trip_format::json) {
    check_json(output);
  } else if (format == trip_format::svg) {
    check_svg(output);
  } else if (output == capacity_one_line) {
    return;
  } else if (format == trip_format::text) {
    trip_report report;
    check_trips(parse_plan_text(output, &report), report, output);
  } else {
    check_table(output, output);
  }
}

// Both plans under --compare: two JSON objects, one picture, or each plan
// under its heading with an empty line between; a boat of one answers once
// but in JSON.
void check_comparison(trip_format format, const std::string& output) {
  static const char greedy[] = "Greedy plan:\n";
  static const char shortest[] = "\nShortest plan:\n";
  if (format == trip_format::svg) return check_svg(output);
  const size_t split = format == trip_format::json ? output.find('\n') + 1
                                                   : output.find(shortest);
  if (format != trip_format::json && output == capacity_one_line) return;
  if (split == std::string::npos || split == 0) fail("not two plans", output);
  if (format == trip_format::json) {
    check_json(output.substr(0, split));
    return check_json(output.substr(split));
  }
  if (!starts_with(output, greedy)) fail("no greedy heading", output);
  const size_t first = sizeof greedy - 1;
  const size_t second = split + sizeof shortest - 1;
  check_operand_plan(format, output.substr(first, split - first));
  check_operand_plan(format, output.substr(second));
}

// The dialogue started by the program, in the format asked for.
void check_dialogue(const command_line& line, int status,
                    const std::string& output) {
  if (!starts_with(output, "Enter number of people: ")) {
    fail("no first prompt", output);
  }
  if (status == exit_refused) {
    check_refusal(output);
    return;
  }
  if (status != exit_ok) fail("an undocumented exit status", output);
  int64_t total = 0;
  if (line.request.format == trip_format::text) {
    check_plan(output, &total);
  } else if (!ends_with(output, std::string("\n") + capacity_one_line)) {
    if (!starts_with(output, prompts) || !ends_with(output, "\n\n")) {
      fail("a table dialogue without its prompts or its end", output);
    }
    const size_t start = sizeof prompts - 1;
    check_table(output.substr(start, output.size() - start - 1), output);
  }
}

// Whether c may reach a terminal as it is: printable ASCII.
bool is_printable(char c) { return c >= ' ' && c <= '~'; }

// One line on the error stream, in the program's name, that quotes no word
// raw: nothing in it but printable ASCII before its end.
void check_error_line(const std::string& err) {
  if (!starts_with(err, "river_crossing: ") || !ends_with(err, "\n") ||
      !std::all_of(err.begin(), err.end() - 1, is_printable)) {
    fail("not one printable error line", err);
  }
}

// What a run of the whole program left behind.
struct run_result {
  std::string out;
  std::string err;
  int reads;  // of standard input
};

// The output without the lines that --explain adds to text and table, each
// one sentence about a greedy cycle or how a shortest plan is built.
std::string without_reasons(const std::string& output) {
  std::string rest;
  for (size_t at = 0; at < output.size();) {
    const size_t end = std::min(output.find('\n', at), output.size() - 1);
    const std::string line = output.substr(at, end + 1 - at);
    const bool reason =
        starts_with(line, "Cycle ") || starts_with(line, "Built so: ");
    if (reason && !ends_with(line, ".\n")) fail("a broken reason", output);
    if (!reason) rest += line;
    at = end + 1;
  }
  return rest;
}

// Every outcome but a refusal writes nothing on the error stream.
void check_success(const command_line& line, int status,
                   const run_result& given) {
  run_result r = given;
  if (line.request.explain) r.out = without_reasons(r.out);
  if (!r.err.empty()) fail("an error line without a fault", r.err);
  if (line.what != command::plan) {
    if (status != exit_ok || !ends_with(r.out, "\n"))
      fail("help or version", r.out);
  } else if (line.capacity == nullptr) {
    check_dialogue(line, status, r.out);
  } else if (status != exit_ok) {
    fail("an undocumented exit status", r.out);
  } else if (line.request.compare) {
    check_comparison(line.request.format, r.out);
  } else {
    check_operand_plan(line.request.format, r.out);
  }
}

// Status, output and error stream as the command line calls for.
void check_outcome(const command_line& line, int status, const run_result& r) {
  if (line.what == command::plan && line.batch) {
    if (!r.err.empty()) fail("an error line from a batch", r.err);
    check_batch(status, r.out);
    return;
  }
  if (line.what != command::plan || line.capacity != nullptr) {
    if (r.reads != 0) fail("standard input was read", r.out);
  }
  if (line.what == command::refused) {
    if (status != exit_usage || !r.out.empty()) fail("a usage fault", r.out);
    check_error_line(r.err);
  } else if (status == exit_refused && line.capacity != nullptr) {
    if (!r.out.empty()) fail("output with a refused operand", r.out);
    check_error_line(r.err);
  } else {
    check_success(line, status, r);
  }
}

// The words after the program's name, and standard input.
struct split_input {
  std::vector<std::string> words;
  std::string in;
};

// Each word ends at a NUL; what follows the last one is standard input.
split_input split_at_nuls(const std::string& input, size_t last_nul) {
  split_input split;
  for (size_t at = 0; at <= last_nul;) {
    const size_t end = input.find('\0', at);
    split.words.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  split.in = input.substr(last_nul + 1);
  return split;
}

// The first line holds the words, split at every space.
split_input split_first_line(const std::string& input) {
  split_input split;
  const size_t line_end = std::min(input.find('\n'), input.size());
  split.in = input.substr(std::min(line_end + 1, input.size()));
  for (size_t at = 0; line_end != 0;) {
    const size_t end = std::min(input.find(' ', at), line_end);
    split.words.push_back(input.substr(at, end - at));
    if (end == line_end) break;
    at = end + 1;
  }
  return split;
}

void check_command_line(const std::string& input) {
  const size_t last_nul = input.rfind('\0');
  const split_input split = last_nul == std::string::npos
                                ? split_first_line(input)
                                : split_at_nuls(input, last_nul);
  std::vector<const char*> argv{"river_crossing"};
  for (const std::string& word : split.words) argv.push_back(word.c_str());
  memory_source in(split.in);
  memory_sink out;
  memory_sink err;
  const int argc = static_cast<int>(argv.size());
  const int status = run_program(
      argc, argv.data(), program_io{&in, &out, &err, {no_key, nullptr}});
  check_outcome(parse_command_line(argc, argv.data()), status,
                run_result{out.taken, err.taken, in.reads});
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
  check_command_line(input);
  return 0;
}
