// Reads back what a finished dialogue printed: its "Go: " and "Return: " lines
// and its total, so that tests can check the printed trips against each other.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_TRIP_REPORT_H_
#define RIVER_CROSSING_TESTS_SUPPORT_TRIP_REPORT_H_

#include <cstdint>
#include <string>
#include <vector>

struct printed_trip {
  bool forward;                // a "Go: " line, else a "Return: " line
  std::vector<int64_t> times;  // in printed order
};

struct trip_report {
  std::vector<printed_trip> trips;
  int64_t total = 0;
};

// Parses the whole output of a dialogue that planned a crossing.  Returns an
// empty string on success, else what is malformed.
std::string parse_trip_report(const std::string& output, trip_report* report);

// Parses a plan in the text format as the group on the command line gets
// it: the trip lines, an empty line and the total line, with no prompts.
std::string parse_plan_text(const std::string& text, trip_report* report);

// The sum of the prices of the printed trips: the slowest aboard on each
// forward trip, the returner's time on each return.
int64_t sum_of_trips(const trip_report& report);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_TRIP_REPORT_H_
