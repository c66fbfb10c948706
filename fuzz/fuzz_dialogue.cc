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
// line never reads standard input.  Under --compare, text and table end
// with the line that says how the two totals differ.  A group whose TIMEs
// have names is run again without them, and each format must then be the
// same but for the names, and CSV, which has none, the same.  A batch
// answers each group line of its standard input with one object, or two
// under --compare, or with one CSV row under its header, in order, each
// with the line's id under --id; a batch whose lines were all planned is
// run again with its names cut off and must answer alike but for them.
// Under --explain, each line of reasons in text and table is one
// sentence, set aside before the plan is checked, and names stand in it
// where the times did.  A check of a plan on standard input (--check)
// answers a whole crossing with one line, one object or one picture, and
// anything else with one error line or one object; its text is held to its
// JSON, and the verdict of both to a replay of the rules on banks kept as
// sets (plan_replay.h).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/program.h"
#include "io/number_reader.h"
#include "support/memory_io.h"
#include "support/named_report.h"
#include "support/plan_replay.h"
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

// Brackets and braces close in order outside the strings, where a
// backslash escapes the character after it.
bool json_nests(const std::string& json) {
  std::string open;
  bool in_string = false;
  bool escaped = false;
  for (const char c : json) {
    if (in_string && (escaped || c == '\\')) {
      escaped = !escaped;
      continue;
    }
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

// What an object of a batch is, once its line is taken off.
enum class batch_answer { plan, error };

// A plan that adds up as the command line's JSON does, or an error that
// says what was refused; under --compare, either names its plan, the
// greedy one first.
batch_answer check_batch_object(const std::string& rest, bool compare,
                                bool second, const std::string& output) {
  const std::string plan =
      second ? "\"plan\": \"shortest\"" : "\"plan\": \"greedy\"";
  const std::string error =
      compare ? "{" + plan + ", \"error\": \"" : "{\"error\": \"";
  if (starts_with(rest, error)) {
    if (!ends_with(rest, ".\"}\n") || !json_nests(rest)) {
      fail("a batch error that is not one", output);
    }
    return batch_answer::error;
  }
  check_json(rest);
  if (compare && rest.find(", " + plan + ", ") == std::string::npos) {
    fail("a batch plan that is not the one of its place", output);
  }
  return batch_answer::plan;
}

// Where the member "id" that begins rest ends, after its comma: a JSON
// string with no raw control byte, or null; npos where there is none.
size_t id_member_end(const std::string& rest) {
  static const char key[] = "\"id\": ";
  if (!starts_with(rest, key)) return std::string::npos;
  size_t at = sizeof key - 1;
  if (starts_with(rest.substr(at), "null, ")) return at + 6;
  if (at == rest.size() || rest[at] != '"') return std::string::npos;
  for (++at; at < rest.size() && rest[at] != '"'; ++at) {
    if (static_cast<unsigned char>(rest[at]) < 0x20) return std::string::npos;
    if (rest[at] == '\\') ++at;
  }
  return starts_with(rest.substr(std::min(at, rest.size())), "\", ")
             ? at + 3
             : std::string::npos;
}

// One object a group line, or two under --compare, for a refused line as
// for a planned one, in the order of the lines, each with its id after its
// line under --id; status 1 exactly when some line was refused.
void check_batch(const plan_request& request, int status,
                 const std::string& output) {
  const bool compare = request.compare;
  int64_t last_line = 0;
  bool refused = false;
  bool second = false;  // the shortest object of a pair comes next
  batch_answer first = batch_answer::plan;
  for (size_t at = 0; at < output.size();) {
    const size_t end = output.find('\n', at);
    if (end == std::string::npos)
      fail("a batch answer without its end", output);
    const std::string object = output.substr(at, end + 1 - at);
    const std::vector<int64_t> lines = json_numbers(object, "line");
    if (lines.size() != 1) fail("a batch answer without its line", output);
    const std::string member = "{\"line\": " + std::to_string(lines[0]) + ", ";
    if (!starts_with(object, member) ||
        (second ? lines[0] != last_line : lines[0] <= last_line)) {
      fail("a batch answer without its line", output);
    }
    last_line = lines[0];
    std::string rest = object.substr(member.size());
    if (request.ids) {
      const size_t id_end = id_member_end(rest);
      if (id_end == std::string::npos)
        fail("a batch answer without its id", output);
      rest = rest.substr(id_end);
    }
    const batch_answer answer =
        check_batch_object("{" + rest, compare, second, output);
    if (second && answer != first) {
      fail("a batch line planned by one plan and refused by the other", output);
    }
    refused = refused || answer == batch_answer::error;
    first = answer;
    second = compare && !second;
    at = end + 1;
  }
  if (second) fail("a line of a batch with one object of two", output);
  if (status != (refused ? exit_refused : exit_ok)) {
    fail("a batch status that is not its answers'", output);
  }
}

// The fields of one CSV record as RFC 4180 reads them, or false where its
// quoting is broken: a quote that opens a field, doubled inside, and closes
// it just before a comma or the record's end.
bool csv_fields(const std::string& record, std::vector<std::string>* fields) {
  fields->assign(1, "");
  bool quoted = false;
  for (size_t at = 0; at < record.size(); ++at) {
    const char c = record[at];
    const bool next_is_quote = at + 1 < record.size() && record[at + 1] == '"';
    if (quoted && c == '"' && next_is_quote) {
      fields->back() += '"';
      ++at;
    } else if (quoted && c == '"') {
      quoted = false;
      if (at + 1 < record.size() && record[at + 1] != ',') return false;
    } else if (quoted) {
      fields->back() += c;
    } else if (c == '"') {
      if (!fields->back().empty()) return false;
      quoted = true;
    } else if (c == ',') {
      fields->emplace_back();
    } else if (c == '\n' || c == '\r') {
      return false;
    } else {
      fields->back() += c;
    }
  }
  return !quoted;
}

bool is_number(const std::string& field) {
  const size_t digits = field.size() > 1 && field[0] == '-' ? 1 : 0;
  return field.size() > digits &&
         field.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The header that names the columns of what request asks for.
std::string csv_header(const plan_request& request) {
  std::string header =
      request.ids ? "line,id,capacity,people" : "line,capacity,people";
  plan_mode modes[2] = {request.mode, plan_mode::shortest};
  if (request.compare) modes[0] = plan_mode::greedy;
  for (int k = 0; k < (request.compare ? 2 : 1); ++k) {
    const std::string name = plan_name(modes[k]);
    header += "," + name + "_total," + name + "_trips";
  }
  return header + ",reason,error\n";
}

// One row after its line and id: a plan with every total and number of
// trips (an odd one, since returns fall between the forward trips, and a
// shortest total no longer than the greedy one), a boat of one with none
// and its reason, or an error with none.  Returns whether it is an error.
bool check_csv_row(const std::vector<std::string>& fields, size_t first,
                   bool compare, const std::string& output) {
  const std::string& reason = fields[fields.size() - 2];
  const std::string& error = fields.back();
  const size_t plans_end = fields.size() - 2;
  bool any_plan_field = false;
  bool every_plan_field = true;
  for (size_t k = first + 2; k < plans_end; ++k) {
    any_plan_field = any_plan_field || !fields[k].empty();
    every_plan_field = every_plan_field && is_number(fields[k]);
  }
  if (!error.empty()) {
    if (any_plan_field || !reason.empty() || error.back() != '.') {
      fail("a CSV error that is not one", output);
    }
    return true;
  }
  const bool sized = is_number(fields[first]) && is_number(fields[first + 1]);
  if (!reason.empty()) {
    if (reason !=
            std::string(capacity_one_line, sizeof capacity_one_line - 2) ||
        fields[first] != "1" || !sized || any_plan_field) {
      fail("a CSV answer to a boat of one that is not that", output);
    }
    return false;
  }
  if (!sized || !every_plan_field)
    fail("a CSV row with a field missing", output);
  for (size_t k = first + 3; k < plans_end; k += 2) {
    if (std::strtoll(fields[k].c_str(), nullptr, 10) % 2 != 1) {
      fail("a CSV plan with an even number of trips", output);
    }
  }
  if (compare && std::strtoll(fields[first + 4].c_str(), nullptr, 10) >
                     std::strtoll(fields[first + 2].c_str(), nullptr, 10)) {
    fail("a CSV row whose shortest plan is above the greedy", output);
  }
  return false;
}

// The header and one row a group line, in the order of the lines (row 1 for
// the group on the command line), each with as many fields as the header;
// returns whether any row was an error.
bool check_csv(const plan_request& request, bool batch,
               const std::string& output) {
  const std::string header = csv_header(request);
  if (!starts_with(output, header))
    fail("a CSV answer without its header", output);
  const size_t columns =
      static_cast<size_t>(std::count(header.begin(), header.end(), ',') + 1);
  const size_t first = request.ids ? 2 : 1;  // the capacity's field
  int64_t last_line = 0;
  bool refused = false;
  std::vector<std::string> fields;
  for (size_t at = header.size(); at < output.size();) {
    const size_t end = output.find('\n', at);
    if (end == std::string::npos) fail("a CSV row without its end", output);
    if (!csv_fields(output.substr(at, end - at), &fields) ||
        fields.size() != columns || !is_number(fields[0])) {
      fail("a CSV row that is not one", output);
    }
    const int64_t line = std::strtoll(fields[0].c_str(), nullptr, 10);
    if (batch ? line <= last_line : line != 1 || last_line != 0) {
      fail("a CSV row out of its line's order", output);
    }
    last_line = line;
    refused = check_csv_row(fields, first, request.compare, output) || refused;
    at = end + 1;
  }
  if (!batch && last_line != 1) fail("no CSV row for the group", output);
  return refused;
}

// Every '&' of the markup begins one of the entities that the picture's
// text uses.
bool entities_whole(const std::string& output) {
  for (size_t at = output.find('&'); at != std::string::npos;
       at = output.find('&', at + 1)) {
    if (output.compare(at, 4, "&lt;") != 0 &&
        output.compare(at, 4, "&gt;") != 0 &&
        output.compare(at, 5, "&amp;") != 0) {
      return false;
    }
  }
  return true;
}

// One standalone picture whose elements open and close in order.
void check_svg(const std::string& output) {
  if (!entities_whole(output)) fail("a bare '&' in the picture", output);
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

// What the group on the command line writes when it is planned; returns
// the plan's total where the text or the table gives one.  Text and table
// of names are held to the same plan without them (check_named) instead.
int64_t check_operand_plan(trip_format format, bool named,
                           const std::string& output) {
  if (format == trip_format::json) {
    check_json(output);
  } else if (format == trip_format::svg) {
    check_svg(output);
  } else if (output == capacity_one_line || named) {
    return 0;
  } else if (format == trip_format::text) {
    trip_report report;
    check_trips(parse_plan_text(output, &report), report, output);
    return report.total;
  } else {
    table_plan plan;
    check_table(output, output);
    parse_table_plan(output, &plan);
    return plan.total;
  }
  return 0;
}

// The last line of text and table under --compare, from the two totals.
std::string difference_line(int64_t greedy, int64_t shortest) {
  if (greedy == shortest) {
    return "Both plans take " + std::to_string(greedy) + ".\n";
  }
  return "The shortest plan takes " + std::to_string(greedy - shortest) +
         " less: " + std::to_string(shortest) + " against " +
         std::to_string(greedy) + ".\n";
}

// Both plans under --compare: two JSON objects, one picture, or each plan
// under its heading with an empty line between, and after another, the
// line that says how they differ; a boat of one answers once but in JSON.
void check_comparison(trip_format format, bool named,
                      const std::string& output) {
  static const char greedy[] = "Greedy plan:\n";
  static const char shortest[] = "\nShortest plan:\n";
  if (format == trip_format::svg) return check_svg(output);
  const size_t split = format == trip_format::json ? output.find('\n') + 1
                                                   : output.find(shortest);
  if (format != trip_format::json && output == capacity_one_line) return;
  if (split == std::string::npos || split == 0) fail("not two plans", output);
  if (format == trip_format::json) {
    check_json(output.substr(0, split));
    check_json(output.substr(split));
    return;
  }
  if (!starts_with(output, greedy)) fail("no greedy heading", output);
  const size_t said = output.rfind("\n\n");
  if (said == std::string::npos || said < split) fail("no difference", output);
  const size_t first = sizeof greedy - 1;
  const size_t second = split + sizeof shortest - 1;
  const int64_t greedy_total =
      check_operand_plan(format, named, output.substr(first, split - first));
  const int64_t shortest_total = check_operand_plan(
      format, named, output.substr(second, said + 1 - second));
  if (!named && output.substr(said + 2) !=
                    difference_line(greedy_total, shortest_total)) {
    fail("a difference that is not the totals'", output);
  }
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
  int status;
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
                   const run_result& given, bool named) {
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
  } else if (line.request.format == trip_format::csv) {
    if (check_csv(line.request, false, r.out)) fail("a CSV error row", r.out);
  } else if (line.request.compare) {
    check_comparison(line.request.format, named, r.out);
  } else {
    check_operand_plan(line.request.format, named, r.out);
  }
}

// One line, one object or one picture for a whole crossing; one error line,
// or one object that names the fault, for anything else.
void check_plan_check(const command_line& line, int status,
                      const run_result& r) {
  if (status != exit_ok && status != exit_refused) {
    fail("an undocumented exit status", r.out);
  }
  const trip_format format = line.request.format;
  if (format == trip_format::json && !r.out.empty()) {
    if (!r.err.empty() || !starts_with(r.out, "{\"capacity\": ") ||
        !ends_with(r.out, "}\n") || r.out.find('\n') != r.out.size() - 1) {
      fail("not one object from a check", r.out);
    }
    const bool valid = r.out.find("\"valid\": true, ") != std::string::npos;
    if (valid != (status == exit_ok))
      fail("a verdict beside its status", r.out);
    return;
  }
  if (status == exit_refused) {
    if (!r.out.empty()) fail("output with a refused plan", r.out);
    return check_error_line(r.err);
  }
  if (!r.err.empty()) fail("an error line with a whole crossing", r.err);
  if (format == trip_format::svg) return check_svg(r.out);
  if (!starts_with(r.out, "A whole crossing in ") || !ends_with(r.out, ".\n") ||
      r.out.find('\n') != r.out.size() - 1) {
    fail("not one line for a whole crossing", r.out);
  }
}

// Status, output and error stream as the command line calls for.
void check_outcome(const command_line& line, int status, const run_result& r,
                   bool named) {
  if (line.what == command::plan && line.check) {
    return check_plan_check(line, status, r);
  }
  if (line.what == command::plan && line.batch) {
    if (!r.err.empty()) fail("an error line from a batch", r.err);
    if (line.request.format != trip_format::csv) {
      return check_batch(line.request, status, r.out);
    }
    const bool refused = check_csv(line.request, true, r.out);
    if (status != (refused ? exit_refused : exit_ok)) {
      fail("a batch status that is not its rows'", r.out);
    }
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
    check_success(line, status, r, named);
  }
}

// The names of a group on the command line whose every TIME has one, and
// each name's time as the program writes it; none otherwise.
name_times names_of(const command_line& line) {
  name_times time_of;
  if (line.what != command::plan || line.batch || line.capacity == nullptr ||
      line.time_count > max_people) {
    return time_of;
  }
  for (int32_t k = 0; k < line.time_count; ++k) {
    const char* equals = std::strchr(line.times[k], '=');
    if (equals == nullptr) return name_times{};
    time_of[std::string(line.times[k], equals)] =
        std::to_string(std::strtoll(equals + 1, nullptr, 10));
  }
  return time_of;
}

// The JSON object without its names, which must decode to the names given,
// in order: every other member is the object of the same times.
std::string json_without_names(const std::string& object,
                               const std::vector<std::string>& names) {
  static const char member[] = ", \"names\": [";
  const size_t begin = object.find(member);
  const size_t end = object.find("], \"plan\": ", begin);
  if (begin == std::string::npos || end == std::string::npos) {
    fail("no names in a named object", object);
  }
  std::vector<std::string> decoded;
  for (size_t at = begin + sizeof member - 1; at < end; at += 3) {
    std::string name;
    for (++at; at < end && object[at] != '"'; ++at) {
      if (object[at] == '\\') ++at;
      name += object[at];
    }
    decoded.push_back(name);
  }
  if (decoded != names) fail("names not as given", object);
  return object.substr(0, begin) + object.substr(end + 1);
}

// A named group's output is its plain run's, but for the names.
void check_named(const command_line& line, const std::string& named,
                 const std::string& plain, const name_times& time_of,
                 const std::vector<std::string>& names) {
  const trip_format format = line.request.format;
  if (format == trip_format::text && text_as_times(named, time_of) != plain) {
    fail("names that do not stand where the times did", named);
  }
  if (format == trip_format::table) {
    const std::string why = check_named_table(named, plain, time_of);
    if (!why.empty()) fail(why.c_str(), named);
  }
  if (format == trip_format::json) {
    std::string without;
    for (const std::string& object : split(named, '\n')) {
      if (!object.empty()) without += json_without_names(object, names) + "\n";
    }
    if (without != plain) fail("a named object that is not the plain", named);
  }
  if (format == trip_format::csv && named != plain) {
    fail("a CSV row that is not the plain one", named);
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

// Runs the program on the words and standard input, and checks the run.
run_result run_and_check(const std::vector<std::string>& words,
                         const std::string& text, bool named) {
  std::vector<const char*> argv{"river_crossing"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  memory_source in(text);
  memory_sink out;
  memory_sink err;
  const int argc = static_cast<int>(argv.size());
  const int status = run_program(
      argc, argv.data(), program_io{&in, &out, &err, {no_key, nullptr}});
  const run_result result{out.taken, err.taken, in.reads, status};
  check_outcome(parse_command_line(argc, argv.data()), status, result, named);
  return result;
}

// A batch with each TIME's name cut off at its first '=', and the names
// that each line's TIMEs had, by the line's number.
struct plain_batch {
  std::string in;
  std::map<int64_t, std::vector<std::string>> names;
};

// The separators of a batch line, and the line end.
bool ends_batch_word(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' ||
         c == ',' || c == '\n';
}

// Only the words after the capacity, and after the id under --id, are
// TIMEs; a line that is a comment stays one, since its first word is kept.
// A byte order mark at the very start is passed before the first line, so
// it is no word of that line.
plain_batch strip_batch_names(const std::string& in, bool ids) {
  static const std::string byte_order_mark = "\xef\xbb\xbf";
  plain_batch plain;
  const size_t first_time = ids ? 2 : 1;
  int64_t number = 1;
  size_t word = 0;
  size_t at = 0;
  if (in.compare(0, byte_order_mark.size(), byte_order_mark) == 0) {
    plain.in = byte_order_mark;
    at = byte_order_mark.size();
  }
  while (at < in.size()) {
    if (in[at] == '\n' || ends_batch_word(in[at])) {
      if (in[at] == '\n') {
        ++number;
        word = 0;
      }
      plain.in += in[at++];
      continue;
    }
    size_t end = at;
    while (end < in.size() && !ends_batch_word(in[end])) ++end;
    const std::string text = in.substr(at, end - at);
    const size_t equals = text.find('=');
    if (word++ < first_time || equals == std::string::npos) {
      plain.in += text;
    } else {
      plain.names[number].push_back(text.substr(0, equals));
      plain.in += text.substr(equals + 1);
    }
    at = end;
  }
  return plain;
}

// A batch whose every line was planned answers its names cut off as it
// did, but for the names: its CSV rows are the same, and each JSON object
// is the same once the names of its line are taken out.
void check_named_batch(const split_input& given, const command_line& line,
                       const run_result& named) {
  if (named.status != exit_ok) return;
  const plain_batch stripped = strip_batch_names(given.in, line.request.ids);
  if (stripped.names.empty()) return;
  const run_result plain = run_and_check(given.words, stripped.in, false);
  if (plain.status != exit_ok)
    fail("a batch refused without the names", plain.out);
  if (line.request.format == trip_format::csv) {
    if (named.out != plain.out)
      fail("CSV rows that are not the plain ones", named.out);
    return;
  }
  std::string without;
  for (const std::string& object : split(named.out, '\n')) {
    if (object.empty()) continue;
    const auto names =
        stripped.names.find(json_numbers(object, "line").front());
    without += names == stripped.names.end()
                   ? object
                   : json_without_names(object, names->second);
    without += "\n";
  }
  if (without != plain.out)
    fail("a named batch that is not the plain", named.out);
}

// The raw text of an object's member, up to the comma or brace after it.
std::string member_of(const std::string& object, const std::string& name) {
  const std::string key = "\"" + name + "\": ";
  const size_t at = object.find(key);
  if (at == std::string::npos) return "";
  const size_t begin = at + key.size();
  return object.substr(begin, object.find_first_of(",}", begin) - begin);
}

int64_t number_or_zero(const std::string& member) {
  return member == "null" ? 0 : std::strtoll(member.c_str(), nullptr, 10);
}

// The error member, the object's last, decoded.
std::string error_of(const std::string& object) {
  static const char key[] = "\"error\": \"";
  const size_t at = object.rfind(key);
  if (at == std::string::npos) fail("a fault without its words", object);
  std::string words;
  for (size_t k = at + sizeof key - 1; k + 3 < object.size(); ++k) {
    if (object[k] == '\\') ++k;
    words += object[k];
  }
  return words;
}

// The group of a check, as the program took it.
replay_group group_of(const command_line& line) {
  replay_group group;
  int32_t capacity = 0;
  read_word(line.capacity, &capacity);
  group.capacity = capacity;
  for (int32_t k = 0; k < line.time_count; ++k) {
    const char* word = line.times[k];
    const char* equals = std::strchr(word, '=');
    int32_t time = 0;
    read_word(equals != nullptr ? equals + 1 : word, &time);
    group.times.push_back(time);
    if (equals != nullptr) group.names.emplace_back(word, equals);
  }
  return group;
}

// The text of a check says what its object says, and both what the replay
// of the same plan says.
void check_against_replay(const split_input& split, const command_line& line,
                          const run_result& text) {
  for (const std::string& word : split.words) {
    if (starts_with(word, "--format")) return;
  }
  std::vector<std::string> words = split.words;
  words.insert(words.begin(), "--format=json");
  const run_result object = run_and_check(words, split.in, false);
  if (object.status != text.status) fail("text and JSON apart", object.out);
  if (object.out.empty()) {
    if (object.err != text.err) fail("text and JSON refuse apart", object.err);
    return;
  }
  const replay_verdict replayed = replay_plan(split.in, group_of(line));
  const std::string& answer = object.out;
  if (text.status == exit_ok) {
    if (!replayed.fault.empty()) fail("a whole crossing with a fault", answer);
    if (number_or_zero(member_of(answer, "total")) != replayed.total ||
        number_or_zero(member_of(answer, "trip_count")) != replayed.trips) {
      fail("a whole crossing's total or trips not the replay's", answer);
    }
    return;
  }
  if (text.err != "river_crossing: " + error_of(answer) + "\n") {
    fail("words that are not the object's", text.err);
  }
  if (member_of(answer, "fault") != "\"" + replayed.fault + "\"" ||
      number_or_zero(member_of(answer, "trip")) != replayed.trip ||
      number_or_zero(member_of(answer, "line")) != replayed.line) {
    fail("a fault that is not the replay's", answer);
  }
}

// Whether a batch names a file other than standard input: the fuzzer's
// words must not open the machine's files, whose contents are no input of
// the run's and differ from one machine to the next.
bool names_a_file(const command_line& line) {
  if (line.what != command::plan || !line.batch) return false;
  operand_walk walk;
  for (const char* file = next_operand(line, &walk); file != nullptr;
       file = next_operand(line, &walk)) {
    if (strcmp(file, "-") != 0) return true;
  }
  return false;
}

void check_command_line(const std::string& input) {
  const size_t last_nul = input.rfind('\0');
  const split_input split = last_nul == std::string::npos
                                ? split_first_line(input)
                                : split_at_nuls(input, last_nul);
  std::vector<const char*> argv{"river_crossing"};
  for (const std::string& word : split.words) argv.push_back(word.c_str());
  const command_line line =
      parse_command_line(static_cast<int>(argv.size()), argv.data());
  if (names_a_file(line)) return;
  const name_times time_of = names_of(line);
  const run_result named =
      run_and_check(split.words, split.in, !time_of.empty());
  if (line.what == command::plan && line.batch) {
    return check_named_batch(split, line, named);
  }
  if (line.what == command::plan && line.check) {
    return check_against_replay(split, line, named);
  }
  if (time_of.empty() || named.status != exit_ok) return;
  // The same words with each TIME's name cut off at its first '=': the
  // command line's times point into argv, which says which words they are.
  // A boat of one in text or table reads no TIME, so what follows a name
  // may be no number, and then the words mean something else without it.
  std::vector<std::string> plain_words = split.words;
  std::vector<std::string> names;
  for (int32_t k = 0; k < line.time_count; ++k) {
    const auto word = static_cast<size_t>(
        std::find(argv.begin() + 1, argv.end(), line.times[k]) - argv.begin() -
        1);
    const size_t equals = split.words[word].find('=');
    names.push_back(split.words[word].substr(0, equals));
    plain_words[word] = split.words[word].substr(equals + 1);
    int32_t time = 0;
    if (read_word(plain_words[word].c_str(), &time) != read_status::ok) return;
  }
  const run_result plain = run_and_check(plain_words, split.in, false);
  if (plain.status != exit_ok) fail("refused without the names", plain.err);
  check_named(line, named.out, plain.out, time_of, names);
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
