/*
 * Cuts a dialogue's output at two fixed texts, the prompts in front and the total's label behind,
 * and reads the lines between them as trips. The total is parsed first, then the trip lines are
 * consumed from the front, and the first malformed piece ends the parse with its description.
 */
#include "support/trip_report.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

const char kHeader[] =
    "Enter number of people: \nCapacity of boat: \nEnter time:\n\n";
const char kTotal[] = "\n\nMinimum time required: ";

// Parses a whole decimal number spanning text exactly.
bool parse_number(const std::string& text, int64_t* value) {
  // A "-" may stand anywhere in this set; strtoll stops at a misplaced one, as in "1-2", and the
  // end check refuses it.
  if (text.empty() ||
      text.find_first_not_of("-0123456789") != std::string::npos) {
    return false;
  }
  char* end = nullptr;
  errno = 0;
  *value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

// A forward line is "Go: " then numbers, each followed by one space.
std::string parse_forward(std::string line, printed_trip* trip) {
  trip->forward = true;
  line.erase(0, 4);
  while (!line.empty()) {
    // "10 5 " shrinks to "5 " and then to nothing; a last number without its space is refused.
    const size_t space = line.find(' ');
    int64_t time = 0;
    if (space == std::string::npos ||
        !parse_number(line.substr(0, space), &time)) {
      return "bad passenger list";
    }
    trip->times.push_back(time);
    line.erase(0, space + 1);
  }
  return trip->times.empty() ? "a trip without passengers" : "";
}

std::string parse_line(const std::string& line, printed_trip* trip) {
  if (line.compare(0, 4, "Go: ") == 0) return parse_forward(line, trip);
  int64_t time = 0;
  if (line.compare(0, 8, "Return: ") != 0 ||
      !parse_number(line.substr(8), &time)) {
    return "neither a Go nor a Return line";
  }
  trip->forward = false;
  trip->times.push_back(time);
  return "";
}

}  // namespace

std::string parse_trip_report(const std::string& output, trip_report* report) {
  const size_t header = sizeof kHeader - 1;
  const size_t total_at = output.rfind(kTotal);
  // Both fixed texts have newlines where they meet, so they could overlap; total_at < header rules
  // that out and keeps the body's length from wrapping around.
  if (output.compare(0, header, kHeader) != 0 ||
      total_at == std::string::npos || total_at < header) {
    return "no header or no total line";
  }
  const std::string tail = output.substr(total_at + sizeof kTotal - 1);
  if (tail.size() < 2 || tail.compare(tail.size() - 2, 2, "\n\n") != 0 ||
      !parse_number(tail.substr(0, tail.size() - 2), &report->total)) {
    return "bad total line";
  }
  // The label's first newline is the one ending the last trip line, so it is put back for the
  // loop, which only sees ended lines.
  std::string body = output.substr(header, total_at - header) + "\n";
  for (size_t end = body.find('\n'); end != std::string::npos;
       end = body.find('\n')) {
    printed_trip trip;
    const std::string why = parse_line(body.substr(0, end), &trip);
    if (!why.empty()) return why + ": " + body.substr(0, end);
    report->trips.push_back(trip);
    body.erase(0, end + 1);
  }
  return "";
}

// The same lines as the dialogue prints them after its prompts, but for the
// empty line that ends the dialogue.
std::string parse_plan_text(const std::string& text, trip_report* report) {
  return parse_trip_report(kHeader + text + "\n", report);
}

int64_t sum_of_trips(const trip_report& report) {
  int64_t sum = 0;
  for (const printed_trip& trip : report.trips) {
    // A return holds one time, so its maximum is that time. Every trip needs at least one, as
    // parsed trips have.
    sum += *std::max_element(trip.times.begin(), trip.times.end());
  }
  return sum;
}
