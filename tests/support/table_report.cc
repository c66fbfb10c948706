/*
 * Turns a printed table back into numbers, then acts out the crossing to judge them. Parsing works
 * from the end inward: the text is cut into lines, the last two yield the total and are dropped,
 * and the rest become cells, whose positions are measured before the rows are converted. The
 * replay keeps the two banks as multisets beside a running clock and moves people between them row
 * by row. Checks that return a string give an empty one for success, and the first complaint ends
 * the work, so later steps can rely on what earlier ones established.
 */
#include "support/table_report.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>

namespace {

constexpr size_t column_count = 7;
const char* const headers[column_count] = {
    "Trip", "Boat", "Aboard", "Takes", "Clock", "Start bank", "Far bank"};
constexpr bool right_aligned[column_count] = {true, false, false, true,
                                              true, false, false};
const char total_words[] = "Minimum time required: ";

struct cell {
  size_t begin;
  size_t end;
  std::string text;
};

// A plain decimal number spanning text exactly, as the program writes them.
bool parse_number(const std::string& text, int64_t* value) {
  // The sign is skipped before the digit check, so the size test refuses both an empty text (0 ==
  // 0) and a lone "-" (1 == 1).
  const size_t digits = text.compare(0, 1, "-") == 0 ? 1 : 0;
  if (text.size() == digits ||
      text.find_first_not_of("0123456789", digits) != std::string::npos) {
    return false;
  }
  char* end = nullptr;
  // strtoll signals overflow through errno but never clears it, so an old ERANGE would otherwise
  // refuse a good number.
  errno = 0;
  *value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

// Numbers one space apart.
bool parse_numbers(const std::string& text, std::vector<int64_t>* values) {
  size_t at = 0;
  for (;;) {
    // After the last number find gives npos, which min turns into the text's end. A leading,
    // doubled or trailing space yields an empty piece, which parse_number refuses.
    const size_t space = std::min(text.find(' ', at), text.size());
    int64_t value = 0;
    if (!parse_number(text.substr(at, space - at), &value)) return false;
    values->push_back(value);
    if (space == text.size()) return true;
    at = space + 1;
  }
}

bool parse_bank(const std::string& text, std::vector<int64_t>* values) {
  return text == "-" || parse_numbers(text, values);
}

// Cells are runs of text in which no two spaces follow each other, since
// inside a cell numbers stand one space apart.
std::vector<cell> split_cells(const std::string& line) {
  std::vector<cell> cells;
  size_t at = line.find_first_not_of(' ');
  // npos is larger than any size, so a blank line or spaces at the end stop the loop too.
  while (at < line.size()) {
    size_t end = line.find("  ", at);
    if (end == std::string::npos) end = line.size();
    // Positions are kept for check_columns, with end one past the cell: "   1  ->  1 2" gives 3 to
    // 4, 6 to 8 and 10 to 13.
    cells.push_back(cell{at, end, line.substr(at, end - at)});
    at = line.find_first_not_of(' ', end);
  }
  return cells;
}

std::string check_characters(const std::string& line) {
  for (const char c : line) {
    // Bytes above 127 are refused whether char is signed (below ' ') or unsigned (above '~').
    if (c < ' ' || c > '~') return "a character that is not printable ASCII";
  }
  if (!line.empty() && line.back() == ' ') return "a line ends in a space";
  return "";
}

// Every column starts two spaces after the widest cell of the one before.
std::string check_columns(const std::vector<std::vector<cell>>& lines) {
  // Indexing relies on parse_rows having found column_count cells on every line. The header counts
  // towards the widths: while trip numbers have at most four digits, Trip is 4 wide, its cells end
  // at 4 and Boat starts at 6.
  size_t widths[column_count] = {};
  for (const std::vector<cell>& cells : lines) {
    for (size_t c = 0; c < column_count; ++c) {
      widths[c] = std::max(widths[c], cells[c].text.size());
    }
  }
  for (size_t row = 0; row < lines.size(); ++row) {
    size_t start = 0;
    for (size_t c = 0; c < column_count; ++c) {
      const cell& x = lines[row][c];
      const bool placed =
          right_aligned[c] ? x.end == start + widths[c] : x.begin == start;
      if (!placed) {
        return "column " + std::to_string(c + 1) + " misaligned on line " +
               std::to_string(row + 1);
      }
      start += widths[c] + 2;
    }
  }
  return "";
}

std::string parse_row(const std::vector<cell>& cells, table_row* row) {
  const std::string& boat = cells[1].text;
  row->forward = boat == "->";
  if (!parse_number(cells[0].text, &row->trip)) return "a bad trip number";
  if (!row->forward && boat != "<-") return "a bad boat: " + boat;
  if (!parse_numbers(cells[2].text, &row->aboard)) return "a bad aboard list";
  if (!parse_number(cells[3].text, &row->takes) ||
      !parse_number(cells[4].text, &row->clock)) {
    return "a bad Takes or Clock";
  }
  if (!parse_bank(cells[5].text, &row->start_bank) ||
      !parse_bank(cells[6].text, &row->far_bank)) {
    return "a bad bank";
  }
  return "";
}

// Splits text into its lines, each of which must be ended.
bool split_lines(const std::string& text, std::vector<std::string>* lines) {
  size_t at = 0;
  for (size_t end = text.find('\n'); end != std::string::npos;
       end = text.find('\n', at)) {
    lines->push_back(text.substr(at, end - at));
    at = end + 1;
  }
  // Text after the last newline leaves at short of the size. Empty text passes here with no lines,
  // and parse_total then refuses it.
  return at == text.size();
}

std::string parse_total(const std::vector<std::string>& lines, int64_t* total) {
  const size_t n = lines.size();
  const size_t words = sizeof total_words - 1;
  // The order matters: the count guards n - 2, and a matching prefix proves the last line long
  // enough for substr. At least three lines also means that a header remains once the last two are
  // dropped.
  if (n < 3 || !lines[n - 2].empty() ||
      lines[n - 1].compare(0, words, total_words) != 0 ||
      !parse_number(lines[n - 1].substr(words), total)) {
    return "no empty line and total line after the rows";
  }
  return "";
}

std::string parse_rows(const std::vector<std::string>& lines,
                       std::vector<std::vector<cell>>* table) {
  for (const std::string& line : lines) {
    const std::string why = check_characters(line);
    if (!why.empty()) return why + ": " + line;
    table->push_back(split_cells(line));
    if (table->back().size() != column_count) {
      return "not " + std::to_string(column_count) + " cells: " + line;
    }
  }
  for (size_t c = 0; c < column_count; ++c) {
    if ((*table)[0][c].text != headers[c]) return "a bad header";
  }
  return "";
}

std::string bank_text(const std::multiset<int64_t>& bank) {
  std::string text;
  for (const int64_t time : bank) {
    text += (text.empty() ? "" : " ") + std::to_string(time);
  }
  return text;
}

// Moves those aboard from the boat's bank, and checks the row's cells.
std::string take_row(const table_row& row, std::multiset<int64_t>* start,
                     std::multiset<int64_t>* far, int64_t* clock) {
  std::multiset<int64_t>& from = row.forward ? *start : *far;
  std::multiset<int64_t>& to = row.forward ? *far : *start;
  for (const int64_t time : row.aboard) {
    // Erasing through the iterator removes one person; erasing by value would take everybody with
    // the same time off the bank.
    const auto person = from.find(time);
    if (person == from.end()) return "a passenger who is not there";
    from.erase(person);
    to.insert(time);
  }
  *clock += *std::max_element(row.aboard.begin(), row.aboard.end());
  // max_element needs somebody aboard, which parse_row ensures, since parse_numbers fails unless
  // it reads at least one number.
  if (row.takes != *std::max_element(row.aboard.begin(), row.aboard.end())) {
    return "Takes is not the slowest aboard";
  }
  if (row.clock != *clock) return "Clock is not the running sum";
  const std::multiset<int64_t> printed_start(row.start_bank.begin(),
                                             row.start_bank.end());
  const std::multiset<int64_t> printed_far(row.far_bank.begin(),
                                           row.far_bank.end());
  // Order is judged on the printed lists, because the multisets compared below sort themselves and
  // would hide it.
  if (!std::is_sorted(row.start_bank.begin(), row.start_bank.end()) ||
      !std::is_sorted(row.far_bank.begin(), row.far_bank.end())) {
    return "a bank out of order";
  }
  if (printed_start != *start || printed_far != *far) {
    return "banks " + bank_text(printed_start) + " | " +
           bank_text(printed_far) + " where " + bank_text(*start) + " | " +
           bank_text(*far) + " are";
  }
  return "";
}

}  // namespace

std::string parse_table_plan(const std::string& text, table_plan* plan) {
  std::vector<std::string> lines;
  if (!split_lines(text, &lines)) return "the last line is not ended";
  std::string why = parse_total(lines, &plan->total);
  if (!why.empty()) return why;
  lines.resize(lines.size() - 2);
  std::vector<std::vector<cell>> table;
  why = parse_rows(lines, &table);
  if (why.empty()) why = check_columns(table);
  // Row 0 is the header. Rows are appended to whatever plan already holds, and the one that fails
  // stays as the last.
  for (size_t k = 1; k < table.size() && why.empty(); ++k) {
    plan->rows.emplace_back();
    why = parse_row(table[k], &plan->rows.back());
  }
  return why;
}

// For times 1 2 5 10 and trips 1 2, back 1, 10 5, back 2, 1 2, the clock runs 2, 3, 13, 15, 17,
// and start ends empty.
std::string replay_table(const table_plan& plan,
                         const std::vector<int64_t>& times) {
  std::multiset<int64_t> start(times.begin(), times.end());
  std::multiset<int64_t> far;
  int64_t clock = 0;
  for (size_t k = 0; k < plan.rows.size(); ++k) {
    const table_row& row = plan.rows[k];
    const std::string at = "row " + std::to_string(k + 1) + ": ";
    if (row.trip != static_cast<int64_t>(k + 1)) return at + "misnumbered";
    // The boat is at the start bank for even k, so printed rows 1, 3, 5 must go forward and 2, 4
    // come back.
    if (row.forward != (k % 2 == 0)) return at + "the boat is not there";
    const std::string why = take_row(row, &start, &far, &clock);
    if (!why.empty()) return at + why;
  }
  if (plan.rows.empty()) return "no rows";
  if (!start.empty()) return "people left behind";
  return plan.total == clock ? "" : "the total is not the last clock";
}
