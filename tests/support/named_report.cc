#include "support/named_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>

namespace {

// The words of a list one space apart, each name put back as its time.
std::string as_times(const std::string& list, const name_times& time_of) {
  std::string text;
  for (const std::string& word : split(list, ' ')) {
    const auto found = time_of.find(word);
    if (!text.empty()) text += " ";
    text +=
        found == time_of.end() ? "<" + word + " is no name>" : found->second;
  }
  return text;
}

// Where a cell of a line begins and ends, in code points, as a terminal
// shows it: cells stand two spaces apart or more, and hold single spaces.
struct placed_cell {
  size_t begin;
  size_t end;
  std::string text;
};

std::vector<placed_cell> place_cells(const std::string& line) {
  std::vector<placed_cell> cells;
  size_t column = 0;
  size_t spaces = 2;
  for (const char c : line) {
    const bool continues = (static_cast<unsigned char>(c) & 0xc0) == 0x80;
    if (continues && !cells.empty() && spaces == 0) {
      cells.back().text += c;
      continue;
    }
    if (c == ' ') {
      ++spaces;
    } else {
      if (spaces >= 2) cells.push_back(placed_cell{column, column, ""});
      if (spaces == 1) cells.back().text += ' ';
      cells.back().text += c;
      cells.back().end = column + 1;
      spaces = 0;
    }
    ++column;
  }
  return cells;
}

constexpr size_t column_count = 7;
constexpr bool right_aligned[column_count] = {true, false, false, true,
                                              true, false, false};

std::string check_alignment(
    const std::vector<std::vector<placed_cell>>& table) {
  size_t last_end = 0;
  for (size_t c = 0; c < column_count; ++c) {
    std::set<size_t> edges;
    size_t begin = SIZE_MAX;
    size_t end = 0;
    for (const std::vector<placed_cell>& cells : table) {
      edges.insert(right_aligned[c] ? cells[c].end : cells[c].begin);
      begin = std::min(begin, cells[c].begin);
      end = std::max(end, cells[c].end);
    }
    if (edges.size() != 1 || begin != (c == 0 ? 0 : last_end + 2)) {
      return "column " + std::to_string(c + 1) + " does not line up";
    }
    last_end = end;
  }
  return "";
}

// Puts the names of a row's Aboard and bank cells back as times.
void row_as_times(std::vector<placed_cell>* cells, const name_times& time_of) {
  for (const size_t c : {size_t{2}, size_t{5}, size_t{6}}) {
    std::string& text = (*cells)[c].text;
    if (text != "-") text = as_times(text, time_of);
  }
}

// The pieces of text between the separators, the empty ones too.
std::vector<std::string> split_at(const std::string& text,
                                  const std::string& at) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t end = text.find(at); end != std::string::npos;
       end = text.find(at, from)) {
    pieces.push_back(text.substr(from, end - from));
    from = end + at.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

// A cycle's reason with its start bank put back as times.  Only the bank
// holds names, and the words after it none, so the last ": escort takes "
// ends it.
std::string cycle_as_times(const std::string& line, const name_times& time_of) {
  static const std::string bank = ", start bank ";
  const size_t from = line.find(bank);
  const size_t to = line.rfind(": escort takes ");
  if (from == std::string::npos || to == std::string::npos ||
      to < from + bank.size()) {
    return "<" + line + " is no reason>";
  }
  const size_t names = from + bank.size();
  return line.substr(0, names) +
         as_times(line.substr(names, to - names), time_of) + line.substr(to);
}

// How a shortest plan is built, with its names put back as times.  No name
// holds a space or a comma, so the words between the names and ", then "
// between the groups say where each list ends.
std::string build_as_times(const std::string& line, const name_times& time_of) {
  static const std::string nobody =
      "Built so: nobody brings the boat back, and everybody crosses once: ";
  static const std::string rest =
      " the boat back, and everybody else crosses once: ";
  std::string head;
  size_t groups = 0;
  if (line.compare(0, nobody.size(), nobody) == 0) {
    head = nobody;
    groups = nobody.size();
  } else {
    const size_t phrase = line.find(rest);
    const size_t verb =
        phrase == std::string::npos ? phrase : line.rfind(' ', phrase - 1);
    if (verb == std::string::npos || verb < 10) {
      return "<" + line + " is no reason>";
    }
    head = "Built so: " + as_times(line.substr(10, verb - 10), time_of) +
           line.substr(verb, phrase + rest.size() - verb);
    groups = phrase + rest.size();
  }
  if (line.back() != '.') return "<" + line + " is no reason>";
  std::string back = head;
  const std::vector<std::string> lists =
      split_at(line.substr(groups, line.size() - 1 - groups), ", then ");
  for (size_t k = 0; k < lists.size(); ++k) {
    if (k > 0) back += ", then ";
    back += as_times(lists[k], time_of);
  }
  return back + ".";
}

bool is_reason(const std::string& line) {
  return line.compare(0, 6, "Cycle ") == 0 ||
         line.compare(0, 10, "Built so: ") == 0;
}

// A line of reasons with its names put back as times.
std::string reason_as_times(const std::string& line,
                            const name_times& time_of) {
  return line[0] == 'C' ? cycle_as_times(line, time_of)
                        : build_as_times(line, time_of);
}

}  // namespace

std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t end = text.find(at); end != std::string::npos;
       end = text.find(at, from)) {
    pieces.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

std::string text_as_times(const std::string& text, const name_times& time_of) {
  std::string back;
  for (const std::string& line : split(text, '\n')) {
    std::string plain = line;
    if (line.compare(0, 4, "Go: ") == 0 && line.back() == ' ') {
      plain = "Go: " + as_times(line.substr(4, line.size() - 5), time_of) + " ";
    } else if (line.compare(0, 8, "Return: ") == 0) {
      plain = "Return: " + as_times(line.substr(8), time_of);
    } else if (is_reason(line)) {
      plain = reason_as_times(line, time_of);
    }
    back += plain + "\n";
  }
  return back.substr(0, back.size() - 1);
}

// A table is its header and the rows under it, up to the first line that
// has not all seven cells.
std::string check_named_table(const std::string& named,
                              const std::string& plain,
                              const name_times& time_of) {
  const std::vector<std::string> lines = split(named, '\n');
  const std::vector<std::string> plain_lines = split(plain, '\n');
  if (lines.size() != plain_lines.size()) return "not the plain table's lines";
  std::vector<std::vector<placed_cell>> table;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string at = "line " + std::to_string(k + 1) + ": ";
    if (!lines[k].empty() && lines[k].back() == ' ') return at + "a space last";
    // A line of reasons stands apart from the columns, within the table.
    if (is_reason(lines[k])) {
      if (reason_as_times(lines[k], time_of) != plain_lines[k]) {
        return at + "a reason that is not the plain one";
      }
      continue;
    }
    std::vector<placed_cell> cells = place_cells(lines[k]);
    if (cells.size() == column_count) {
      table.push_back(cells);
      if (cells[0].text != "Trip") row_as_times(&cells, time_of);
    }
    if (cells.size() != column_count || k + 1 == lines.size()) {
      const std::string why = table.empty() ? "" : check_alignment(table);
      if (!why.empty()) return at + why;
      table.clear();
    }
    const std::vector<placed_cell> expected = place_cells(plain_lines[k]);
    if (cells.size() != expected.size()) return at + "other cells";
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c].text != expected[c].text) return at + cells[c].text;
    }
  }
  return "";
}
