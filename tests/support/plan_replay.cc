#include "support/plan_replay.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool all_blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), is_blank);
}

// The lines as the input holds them: split at line feeds, each without the
// one carriage return that may end it, and the first without a byte order
// mark.
std::vector<std::string> lines_of(const std::string& plan) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < plan.size()) {
    size_t end = plan.find('\n', at);
    if (end == std::string::npos) end = plan.size();
    std::string line = plan.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  if (!lines.empty() && lines[0].compare(0, 3, "\xef\xbb\xbf") == 0) {
    lines[0].erase(0, 3);
  }
  return lines;
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (!is_blank(c)) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The text after words where the line begins with them and then a blank or
// its end; false otherwise.
bool after(const std::string& line, const std::string& words,
           std::string* rest) {
  if (line.compare(0, words.size(), words) != 0) return false;
  *rest = line.substr(words.size());
  return rest->empty() || is_blank((*rest)[0]);
}

// Blanks, digits, blanks, for a number that 64 bits hold.
bool read_total(const std::string& rest, int64_t* value) {
  const std::vector<std::string> words = words_of(rest);
  if (rest.empty() || !is_blank(rest[0]) || words.size() != 1) return false;
  const std::string& digits = words[0];
  uint64_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<uint64_t>(c - '0');
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return false;
    }
  }
  *value = static_cast<int64_t>(number);
  return true;
}

// The banks, with each person known by a key: a name, or a time in plain
// decimal.
struct banks {
  std::multiset<std::string> start;
  std::multiset<std::string> far;
  std::map<std::string, int32_t> time_of;
  bool boat_far = false;
};

// The key that a word of a plan names, or "" where it names nobody: a
// name as it is, or a time in digits alone, leading zeros and all, in a
// word of at most 64 bytes.
std::string key_of(const std::string& word, const replay_group& group,
                   const banks& b) {
  if (!group.names.empty()) return b.time_of.count(word) > 0 ? word : "";
  if (word.empty() || word.size() > 64) return "";
  int64_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return "";
    value = std::min<int64_t>(value * 10 + (c - '0'), int64_t{1} << 40);
  }
  const std::string key = std::to_string(value);
  return b.time_of.count(key) > 0 ? key : "";
}

// The first fault of one trip's people, or "" with them moved across.
std::string trip_fault(const std::vector<std::string>& words, bool go,
                       const replay_group& group, banks* b, int64_t* total) {
  if (words.empty()) return "nobody_aboard";
  if (static_cast<int64_t>(words.size()) > group.capacity) return "too_many";
  std::vector<std::string> keys;
  for (const std::string& word : words) {
    keys.push_back(key_of(word, group, *b));
    if (keys.back().empty()) return "not_in_group";
  }
  std::multiset<std::string>& from = go ? b->start : b->far;
  std::multiset<std::string>& to = go ? b->far : b->start;
  std::multiset<std::string> aboard;
  for (const std::string& key : keys) {
    if (from.count(key) <= aboard.count(key)) return "not_on_bank";
    aboard.insert(key);
  }
  int32_t slowest = 0;
  for (const std::string& key : keys) {
    from.erase(from.find(key));
    to.insert(key);
    slowest = std::max(slowest, b->time_of.at(key));
  }
  *total += slowest;
  b->boat_far = go;
  return "";
}

}  // namespace

replay_verdict replay_plan(const std::string& plan, const replay_group& group) {
  banks b;
  for (size_t k = 0; k < group.times.size(); ++k) {
    const std::string key =
        group.names.empty() ? std::to_string(group.times[k]) : group.names[k];
    b.start.insert(key);
    b.time_of[key] = group.times[k];
  }
  replay_verdict v;
  bool total_seen = false;
  const std::vector<std::string> lines = lines_of(plan);
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (all_blank(line)) continue;
    const auto number = static_cast<int64_t>(k + 1);
    std::string rest;
    int64_t stated = 0;
    const bool go = after(line, "Go:", &rest);
    if (go || after(line, "Return:", &rest)) {
      ++v.trips;
      std::string fault;
      if (b.start.empty()) {
        fault = "after_all_across";
      } else if (v.trips == 1 && !go) {
        fault = "starts_with_return";
      } else if (b.boat_far == go) {
        fault = "same_way";
      } else {
        fault = trip_fault(words_of(rest), go, group, &b, &v.total);
      }
      if (!fault.empty()) return replay_verdict{fault, v.trips, number, 0, 0};
    } else if (!total_seen &&
               line.compare(0, 22, "Minimum time required:") == 0 &&
               read_total(line.substr(22), &stated)) {
      total_seen = true;
      if (!b.start.empty()) return replay_verdict{"left_behind", 0, 0, 0, 0};
      if (stated != v.total) {
        return replay_verdict{"wrong_total", 0, number, 0, 0};
      }
    } else {
      return replay_verdict{"not_a_trip", 0, number, 0, 0};
    }
  }
  if (!b.start.empty()) return replay_verdict{"left_behind", 0, 0, 0, 0};
  return v;
}
