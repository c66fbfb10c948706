// Reads back a plan printed as a table, checking its layout on the way, and
// replays its rows, so that tests can judge every cell against the trips.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_TABLE_REPORT_H_
#define RIVER_CROSSING_TESTS_SUPPORT_TABLE_REPORT_H_

#include <cstdint>
#include <string>
#include <vector>

// One row of the table, cell by cell.
struct table_row {
  int64_t trip;
  bool forward;                 // "->", else "<-"
  std::vector<int64_t> aboard;  // in printed order
  int64_t takes;
  int64_t clock;
  std::vector<int64_t> start_bank;  // in printed order; empty for "-"
  std::vector<int64_t> far_bank;
};

struct table_plan {
  std::vector<table_row> rows;
  int64_t total = 0;
};

// Parses a table and the total after it: the header line, a line per row,
// an empty line and "Minimum time required: N", every line ended, nothing
// after.  Checks the layout: the header's names, columns as wide as their
// widest cell and two spaces apart, Trip, Takes and Clock right-aligned and
// the rest left-aligned, printable ASCII, no line ending in a space.
// Returns an empty string, or what is wrong.
std::string parse_table_plan(const std::string& text, table_plan* plan);

// Replays the rows on a group with these times: trips numbered from 1, the
// boat going first and then alternating, those aboard taken from the boat's
// bank, the banks printed ascending after each trip, Takes the slowest
// aboard, Clock the running sum, everybody across at the end and the total
// the last clock.  Returns an empty string, or what went wrong.
std::string replay_table(const table_plan& plan,
                         const std::vector<int64_t>& times);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_TABLE_REPORT_H_
