// Why each plan is so: the greedy plan's cycles as the planner explains
// them, and the reasons that text, table, JSON and the batch give with
// --explain, held to the cycle plans worked out again from the group and
// the start bank alone (support/bank_model.h), and to the trips shown.

#include "plan/reasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/exit_status.h"
#include "app/program.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"
#include "support/bank_model.h"
#include "support/in_process_run.h"
#include "support/memory_io.h"
#include "support/table_report.h"
#include "support/trip_report.h"

namespace {

using ordered_json = nlohmann::ordered_json;

crossing_group group_of(const std::vector<int32_t>& times, int32_t capacity) {
  crossing_group group{};
  group.people = static_cast<int32_t>(times.size());
  group.capacity = capacity;
  std::copy(times.begin(), times.end(), group.given);
  order_group(&group);
  return group;
}

// Who brings the boat back as a flag a place, "1" for a returner.
std::string returns_of(const plan_reasons& reasons, int32_t people) {
  std::string flags;
  for (int32_t place = 0; place < people; ++place) {
    flags += reasons.returns[place] ? '1' : '0';
  }
  return flags;
}

TEST(ReasonsTest, PricesBothPlansOfEachCycleFromWhereItBegins) {
  struct cycle {
    int32_t start;  // the fastest this many are on the start bank
    int64_t escort;
    int64_t shuttle;
    cycle_kind kept;
    int32_t first_trip;
    int32_t trips;
  };
  const cycle_kind e = cycle_kind::escort;
  const cycle_kind s = cycle_kind::shuttle;
  static const struct {
    std::vector<int32_t> times;  // ascending
    int32_t capacity;
    std::vector<cycle> cycles;
  } cases[] = {
      // Shuttle 15 against escort 17, then a tie at 2 that escort takes.
      {{1, 2, 5, 10}, 2, {{4, 17, 15, s, 0, 4}, {2, 2, 2, e, 4, 1}}},
      {{1, 4, 7}, 3, {{3, 7, 7, e, 0, 1}}},
      {{1, 2, 11, 13, 16}, 3, {{5, 28, 28, e, 0, 3}}},
      {{1, 3, 6, 8, 12, 15, 20}, 3, {{7, 40, 38, s, 0, 5}}},
      {{1, 1, 3, 4, 5, 9},
       2,
       {{6, 16, 12, s, 0, 4}, {4, 9, 7, s, 4, 4}, {2, 1, 1, e, 8, 1}}},
      {{42}, 5, {{1, 42, 42, e, 0, 1}}},
      // A boat larger than the group carries it in one trip either way.
      {{5, 6, 7}, 9, {{3, 7, 7, e, 0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.times) + " with capacity " +
                 std::to_string(c.capacity));
    const crossing_group group = group_of(c.times, c.capacity);
    trip_list list;
    plan_reasons reasons;
    plan_crossing(group, plan_mode::greedy, &list, &reasons);
    EXPECT_EQ(plan_mode::greedy, reasons.mode);
    ASSERT_EQ(static_cast<int32_t>(c.cycles.size()), reasons.cycle_count);
    for (size_t k = 0; k < c.cycles.size(); ++k) {
      const cycle_reason& got = reasons.cycles[k];
      const cycle& want = c.cycles[k];
      SCOPED_TRACE("cycle " + std::to_string(k + 1));
      EXPECT_EQ(want.start, got.near);
      EXPECT_EQ(want.escort, got.escort);
      EXPECT_EQ(want.shuttle, got.shuttle);
      EXPECT_EQ(want.kept, got.kept);
      EXPECT_EQ(want.first_trip, got.first_trip);
      EXPECT_EQ(want.trips, got.trips);
    }
  }
}

// Who ever brings the boat back, by place; a shortest plan has no cycles.
TEST(ReasonsTest, NamesWhoBringsTheBoatBack) {
  static const struct {
    std::vector<int32_t> times;
    int32_t capacity;
    plan_mode mode;
    const char* returns;  // by place
  } cases[] = {
      {{16, 1, 13, 2, 11}, 3, plan_mode::shortest, "01010"},
      {{10, 1, 5, 2}, 2, plan_mode::shortest, "0101"},
      {{10, 1, 5, 2}, 2, plan_mode::greedy, "0101"},
      {{1, 20, 21, 22}, 2, plan_mode::greedy, "1000"},
      {{5, 6, 7}, 3, plan_mode::shortest, "000"},
      {{42}, 2, plan_mode::shortest, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.times) + " with capacity " +
                 std::to_string(c.capacity));
    const crossing_group group = group_of(c.times, c.capacity);
    trip_list list;
    plan_reasons reasons;
    plan_crossing(group, c.mode, &list, &reasons);
    EXPECT_EQ(c.mode, reasons.mode);
    EXPECT_EQ(c.returns, returns_of(reasons, group.people));
    EXPECT_EQ(std::count(c.returns, c.returns + group.people, '1'),
              reasons.returner_count);
    if (c.mode == plan_mode::shortest) {
      EXPECT_EQ(0, reasons.cycle_count);
    }
  }
}

// --- The reasons as the program writes them. ---

struct group {
  int32_t capacity;
  std::vector<int32_t> times;
};

std::vector<std::string> args_of(const group& g,
                                 std::vector<std::string> options) {
  options.push_back("-c" + std::to_string(g.capacity));
  for (const int32_t time : g.times) options.push_back(std::to_string(time));
  return options;
}

std::string describe(const group& g) {
  std::string text = "-c " + std::to_string(g.capacity);
  for (const int32_t time : g.times) text += " " + std::to_string(time);
  return text;
}

// Narrow ranges make ties and equal times; negative times only the greedy
// plan takes.
std::vector<group> groups_for(plan_mode mode, uint32_t seed, int count) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  const bool greedy = mode == plan_mode::greedy;
  std::vector<group> groups = {{2, {1, 2, 5, 10}},
                               {3, {1, 2, 11, 13, 16}},
                               {3, {20, 1, 15, 3, 12, 6, 8}},
                               {2, {9, 1, 5, 1, 4, 3}},
                               {2, {42}},
                               {7, {5, 5, 5}}};
  std::mt19937 rng(seed);
  const struct {
    int32_t low, high;
  } ranges[] = {{greedy ? -3 : 0, 4}, {0, 1000}, {top - 3, top}, {1, 1}};
  while (static_cast<int>(groups.size()) < count) {
    const auto range = ranges[rng() % 4];
    std::uniform_int_distribution<int32_t> time(range.low, range.high);
    group g{std::uniform_int_distribution<int32_t>(2, 8)(rng), {}};
    g.times.resize(std::uniform_int_distribution<size_t>(1, 50)(rng));
    for (int32_t& t : g.times) t = time(rng);
    groups.push_back(g);
  }
  return groups;
}

// Whether the object has these members, in this order, and no others.
bool keys_are(const ordered_json& object,
              std::initializer_list<const char*> keys) {
  std::vector<std::string> got;
  for (const auto& item : object.items()) got.push_back(item.key());
  return std::equal(got.begin(), got.end(), keys.begin(), keys.end());
}

std::vector<int64_t> ascending(std::vector<int64_t> times) {
  std::sort(times.begin(), times.end());
  return times;
}

std::vector<int64_t> all_times(const group& g) {
  return ascending(std::vector<int64_t>(g.times.begin(), g.times.end()));
}

// How often each way of keeping a cycle was seen, so that a test can show
// that its groups tried them all.
struct kept_counts {
  int escort_cheaper = 0;
  int shuttle_cheaper = 0;
  int ties = 0;
};

// Prices both plans again from the start bank, and says what differs from
// what the program said; keeps the model's cycle of the plan kept.
std::string check_cycle(const group& g, const std::vector<int64_t>& start,
                        int64_t escort, int64_t shuttle,
                        const std::string& kept, model_cycle* model,
                        kept_counts* counts) {
  const model_cycle by_escort = model_escort(g.times, start, g.capacity);
  const model_cycle by_shuttle = model_shuttle(g.times, start, g.capacity);
  if (escort != by_escort.cost || shuttle != by_shuttle.cost) {
    return "costs " + std::to_string(escort) + " and " +
           std::to_string(shuttle) + ", not " + std::to_string(by_escort.cost) +
           " and " + std::to_string(by_shuttle.cost);
  }
  const bool to_escort = by_escort.cost <= by_shuttle.cost;
  if (kept != (to_escort ? "escort" : "shuttle")) return "kept " + kept;
  if (by_escort.cost == by_shuttle.cost) {
    ++counts->ties;
  } else if (to_escort) {
    ++counts->escort_cheaper;
  } else {
    ++counts->shuttle_cheaper;
  }
  *model = to_escort ? by_escort : by_shuttle;
  return "";
}

// The trips shown for a cycle are the kept plan's, and move the bank on.
std::string check_trips(const model_cycle& model,
                        const std::vector<printed_trip>& trips, size_t first,
                        std::vector<int64_t>* start) {
  if (first + model.trips.size() > trips.size()) return "too few trips";
  for (size_t k = 0; k < model.trips.size(); ++k) {
    const printed_trip& shown = trips[first + k];
    if (shown.forward != model.trips[k].forward ||
        shown.times != model.trips[k].times) {
      return "trip " + std::to_string(first + k + 1) +
             " is not the kept plan's";
    }
    move_across(shown, start);
  }
  return "";
}

// Whether the JSON trip goes across, rather than back.
bool goes(const ordered_json& trip) {
  return trip["direction"].get<std::string>() == "go";
}

printed_trip trip_by_times(const ordered_json& trip, const group& g) {
  printed_trip shown{goes(trip), {}};
  for (const ordered_json& place : trip["people"]) {
    shown.times.push_back(g.times[place.get<size_t>() - 1]);
  }
  return shown;
}

std::vector<int64_t> places_of(const ordered_json& list) {
  std::vector<int64_t> places;
  for (const ordered_json& p : list) places.push_back(p.get<int64_t>());
  return places;
}

// A greedy object's cycles: each from the start bank that the trips before
// it leave, priced as the model prices it, kept by the rule, and followed
// by the kept plan's trips, until the trips end with everybody across.
std::string check_json_cycles(const ordered_json& plan, const group& g,
                              kept_counts* counts) {
  if (!keys_are(plan,
                {"capacity", "times", "plan", "trips", "cycles", "total"})) {
    return "other members or another order";
  }
  std::vector<printed_trip> trips;
  for (const ordered_json& trip : plan["trips"]) {
    trips.push_back(trip_by_times(trip, g));
  }
  std::vector<bool> near(g.times.size(), true);
  std::vector<int64_t> start = all_times(g);
  size_t next = 0;
  for (const ordered_json& cycle : plan["cycles"]) {
    const std::string at = "cycle at trip " + std::to_string(next + 1) + ": ";
    if (!keys_are(cycle, {"start", "escort", "shuttle", "kept", "trips"})) {
      return at + "other members or another order";
    }
    std::vector<int64_t> near_places;
    for (size_t p = 0; p < near.size(); ++p) {
      if (near[p]) near_places.push_back(static_cast<int64_t>(p + 1));
    }
    if (places_of(cycle["start"]) != near_places) return at + "start";
    model_cycle model;
    std::string why =
        check_cycle(g, start, cycle["escort"].get<int64_t>(),
                    cycle["shuttle"].get<int64_t>(),
                    cycle["kept"].get<std::string>(), &model, counts);
    if (why.empty()) why = check_trips(model, trips, next, &start);
    if (!why.empty()) return at + why;
    std::vector<int64_t> numbers;
    for (size_t k = 0; k < model.trips.size(); ++k) {
      numbers.push_back(static_cast<int64_t>(next + k + 1));
      const ordered_json& trip = plan["trips"][next + k];
      for (const ordered_json& place : trip["people"]) {
        near[place.get<size_t>() - 1] = !goes(trip);
      }
    }
    if (places_of(cycle["trips"]) != numbers) return at + "trip numbers";
    next += model.trips.size();
  }
  if (next != trips.size() || !start.empty()) return "trips left over";
  return "";
}

// A shortest object names who ever brings the boat back, fastest first.
std::string check_json_returners(const ordered_json& plan, const group& g) {
  if (!keys_are(plan,
                {"capacity", "times", "plan", "trips", "returners", "total"})) {
    return "other members or another order";
  }
  std::vector<int64_t> returned;
  for (const ordered_json& trip : plan["trips"]) {
    if (goes(trip)) continue;
    for (const int64_t place : places_of(trip["people"])) {
      if (std::find(returned.begin(), returned.end(), place) ==
          returned.end()) {
        returned.push_back(place);
      }
    }
  }
  const std::vector<int64_t> named = places_of(plan["returners"]);
  std::vector<int64_t> sorted_named = named;
  std::sort(sorted_named.begin(), sorted_named.end());
  std::sort(returned.begin(), returned.end());
  if (sorted_named != returned) return "not those who return";
  for (size_t k = 1; k < named.size(); ++k) {
    if (g.times[static_cast<size_t>(named[k - 1] - 1)] >
        g.times[static_cast<size_t>(named[k] - 1)]) {
      return "returners not fastest first";
    }
  }
  return "";
}

ordered_json parse_object(const std::string& line) {
  return ordered_json::parse(line, nullptr, false);
}

// A reason line of an explained text or table, and the trip it stands
// before, from 0.
struct reason_at {
  std::string line;
  size_t trip;
};

bool is_reason(const std::string& line) {
  return line.compare(0, 6, "Cycle ") == 0 ||
         line.compare(0, 10, "Built so: ") == 0;
}

// Takes the reason lines out, noting where each stood among the trip lines,
// which are the lines before the empty one, but a table's header.
std::string strip_reasons(const std::string& text, bool table,
                          std::vector<reason_at>* reasons) {
  std::string rest;
  size_t trips = 0;
  bool trips_over = false;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size() - 1);
    const std::string line = text.substr(at, end - at);
    if (!trips_over && is_reason(line)) {
      reasons->push_back(reason_at{line, trips});
    } else {
      rest += text.substr(at, end + 1 - at);
      trips_over = trips_over || line.empty();
      if (!trips_over && !(table && at == 0)) ++trips;
    }
    at = end + 1;
  }
  return rest;
}

// Reads a line of words and numbers from its start, each piece once.
struct piece_reader {
  const std::string& text;
  size_t at = 0;
  bool ok = true;

  // Takes the words if they come next.
  bool take(const std::string& words) {
    if (!ok || text.compare(at, words.size(), words) != 0) return false;
    at += words.size();
    return true;
  }
  void expect(const std::string& words) { ok = take(words); }
  // Takes a number in plain decimal, a minus sign first where it has one.
  int64_t number() {
    const size_t from = at;
    if (ok && at < text.size() && text[at] == '-') ++at;
    while (ok && at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (!ok || at == from || text[at - 1] == '-') {
      ok = false;
      return 0;
    }
    return std::stoll(text.substr(from, at - from));
  }
};

// A cycle's reason line, read: "Cycle N, start bank T...: escort takes E,
// shuttle S; K kept as the cheaper." or "...; K kept, as a tie goes to
// escort."
struct cycle_line {
  int64_t number = 0;
  std::vector<int64_t> bank;
  int64_t escort = 0;
  int64_t shuttle = 0;
  std::string kept;
  bool tie = false;
};

bool read_cycle_line(const std::string& line, cycle_line* read) {
  piece_reader r{line};
  r.expect("Cycle ");
  read->number = r.number();
  r.expect(", start bank ");
  do {
    read->bank.push_back(r.number());
  } while (r.take(" "));
  r.expect(": escort takes ");
  read->escort = r.number();
  r.expect(", shuttle ");
  read->shuttle = r.number();
  r.expect("; ");
  read->kept = r.take("escort") ? "escort" : r.take("shuttle") ? "shuttle" : "";
  if (read->kept.empty()) return false;
  read->tie = r.take(" kept, as a tie goes to escort.");
  if (!read->tie) r.expect(" kept as the cheaper.");
  return r.ok && r.at == line.size();
}

// The greedy plan's reason lines: one before each cycle's trips, saying
// the start bank, both plans' costs, which was kept and why.
std::string check_cycle_lines(const std::vector<reason_at>& reasons,
                              const std::vector<printed_trip>& trips,
                              const group& g, kept_counts* counts) {
  std::vector<int64_t> start = all_times(g);
  size_t next = 0;
  for (size_t k = 0; k < reasons.size(); ++k) {
    cycle_line found;
    if (!read_cycle_line(reasons[k].line, &found)) {
      return "not a cycle's reason: " + reasons[k].line;
    }
    const std::string at = reasons[k].line + ": ";
    if (found.number != static_cast<int64_t>(k + 1) ||
        reasons[k].trip != next) {
      return at + "not before its cycle";
    }
    if (found.bank != start) return at + "not the start bank";
    if ((found.escort == found.shuttle) != found.tie) {
      return at + "the wrong reason";
    }
    model_cycle model;
    std::string why = check_cycle(g, start, found.escort, found.shuttle,
                                  found.kept, &model, counts);
    if (why.empty()) why = check_trips(model, trips, next, &start);
    if (!why.empty()) return at + why;
    next += model.trips.size();
  }
  if (next != trips.size() || !start.empty()) return "trips left over";
  return "";
}

std::vector<printed_trip> table_trips(const table_plan& table) {
  std::vector<printed_trip> trips;
  for (const table_row& row : table.rows) {
    trips.push_back(printed_trip{row.forward, row.aboard});
  }
  return trips;
}

// What a shortest plan's reason must say, from its JSON object: who brings
// the boat back, and whom each trip takes across for good.
std::string build_words(const ordered_json& plan, const group& g) {
  const std::vector<int64_t> returners = places_of(plan["returners"]);
  std::string names;
  for (const int64_t place : returners) {
    names += (names.empty() ? "" : " ") +
             std::to_string(g.times[static_cast<size_t>(place - 1)]);
  }
  std::string crossing;
  for (const ordered_json& trip : plan["trips"]) {
    if (!goes(trip)) continue;
    std::string settlers;
    for (const int64_t place : places_of(trip["people"])) {
      if (std::find(returners.begin(), returners.end(), place) !=
          returners.end()) {
        continue;
      }
      settlers += (settlers.empty() ? "" : " ") +
                  std::to_string(g.times[static_cast<size_t>(place - 1)]);
    }
    if (settlers.empty()) continue;
    crossing += (crossing.empty() ? "" : ", then ") + settlers;
  }
  if (returners.empty()) {
    return "Built so: nobody brings the boat back, and everybody crosses "
           "once: " +
           crossing + ".";
  }
  return "Built so: " + names + (returners.size() == 1 ? " brings" : " bring") +
         " the boat back, and everybody else crosses once: " + crossing + ".";
}

const char* const formats[] = {"text", "table"};

TEST(ReasonsTest, GreedyCyclesHoldInEveryFormat) {
  kept_counts counts;
  for (const group& g : groups_for(plan_mode::greedy, 4711, 160)) {
    SCOPED_TRACE(describe(g));
    const in_process_result json =
        run_in_process(args_of(g, {"--explain", "--format=json"}));
    ASSERT_EQ(exit_ok, json.status) << json.err;
    const ordered_json plan = parse_object(json.out);
    ASSERT_TRUE(plan.is_object()) << json.out;
    EXPECT_EQ("", check_json_cycles(plan, g, &counts)) << json.out;
    // Without its cycles, the object is the one without --explain.
    const in_process_result plain_json =
        run_in_process(args_of(g, {"--format=json"}));
    const size_t from = json.out.find(", \"cycles\": ");
    const size_t to = json.out.find(", \"total\": ", from);
    ASSERT_NE(std::string::npos, to);
    EXPECT_EQ(plain_json.out, json.out.substr(0, from) + json.out.substr(to));
    for (const char* format : formats) {
      const bool table = std::string(format) == "table";
      const std::string option = std::string("--format=") + format;
      const in_process_result explained =
          run_in_process(args_of(g, {"--explain", option}));
      const in_process_result plain = run_in_process(args_of(g, {option}));
      ASSERT_EQ(exit_ok, explained.status) << explained.err;
      std::vector<reason_at> reasons;
      EXPECT_EQ(plain.out, strip_reasons(explained.out, table, &reasons));
      std::vector<printed_trip> trips;
      if (table) {
        table_plan rows;
        ASSERT_EQ("", parse_table_plan(plain.out, &rows));
        trips = table_trips(rows);
      } else {
        trip_report report;
        ASSERT_EQ("", parse_plan_text(plain.out, &report));
        trips = report.trips;
      }
      EXPECT_EQ("", check_cycle_lines(reasons, trips, g, &counts))
          << explained.out;
    }
  }
  EXPECT_GT(counts.escort_cheaper, 0);
  EXPECT_GT(counts.shuttle_cheaper, 0);
  EXPECT_GT(counts.ties, 0);
}

// A shortest plan says once, before its trips, who makes the returns and
// how everybody else crosses, in the words its JSON object implies.
TEST(ReasonsTest, ShortestPlansSayHowTheyAreBuilt) {
  for (const group& g : groups_for(plan_mode::shortest, 1213, 120)) {
    SCOPED_TRACE(describe(g));
    const in_process_result json =
        run_in_process(args_of(g, {"--explain", "--optimal", "--format=json"}));
    ASSERT_EQ(exit_ok, json.status) << json.err;
    const ordered_json plan = parse_object(json.out);
    ASSERT_TRUE(plan.is_object()) << json.out;
    EXPECT_EQ("", check_json_returners(plan, g)) << json.out;
    for (const char* format : formats) {
      const bool table = std::string(format) == "table";
      const std::string option = std::string("--format=") + format;
      const in_process_result explained =
          run_in_process(args_of(g, {"--explain", "--optimal", option}));
      const in_process_result plain =
          run_in_process(args_of(g, {"--optimal", option}));
      std::vector<reason_at> reasons;
      EXPECT_EQ(plain.out, strip_reasons(explained.out, table, &reasons));
      ASSERT_EQ(1U, reasons.size()) << explained.out;
      EXPECT_EQ(0U, reasons[0].trip);
      EXPECT_EQ(build_words(plan, g), reasons[0].line);
    }
  }
}

// A batch explains each line's plans as the command line does, both under
// --compare, and a boat of one with empty reasons.
TEST(ReasonsTest, TheBatchExplainsEveryLine) {
  const std::vector<group> groups = groups_for(plan_mode::shortest, 99, 40);
  std::string input = "1,5,6\n";
  for (const group& g : groups) {
    input += std::to_string(g.capacity);
    for (const int32_t time : g.times) input += "," + std::to_string(time);
    input += "\n";
  }
  const in_process_result batch =
      run_in_process({"--batch", "--explain", "--compare"}, input);
  ASSERT_EQ(exit_ok, batch.status) << batch.err;
  std::vector<ordered_json> objects;
  for (size_t at = 0; at < batch.out.size();) {
    const size_t end = batch.out.find('\n', at);
    ASSERT_NE(std::string::npos, end);
    objects.push_back(parse_object(batch.out.substr(at, end - at)));
    at = end + 1;
  }
  ASSERT_EQ(2 * (groups.size() + 1), objects.size());
  EXPECT_EQ(ordered_json::array(), objects[0]["cycles"]);
  EXPECT_EQ(ordered_json::array(), objects[1]["returners"]);
  kept_counts counts;
  for (size_t k = 0; k < groups.size(); ++k) {
    SCOPED_TRACE(describe(groups[k]));
    for (size_t plan = 0; plan < 2; ++plan) {
      ordered_json object = objects[2 * k + 2 + plan];
      EXPECT_EQ(static_cast<int64_t>(k + 2), object["line"].get<int64_t>());
      object.erase("line");
      EXPECT_EQ("", plan == 0 ? check_json_cycles(object, groups[k], &counts)
                              : check_json_returners(object, groups[k]));
    }
  }
}

// The first cycle's start bank names the whole group fastest first, so it
// shows the order of equal times: the one that a selection sort which swaps
// gives them, at every size up to the largest group.
TEST(ReasonsTest, TheStartBankOrdersEqualTimesAsASelectionSortDoes) {
  std::mt19937 random(31);
  for (const int32_t size : {3, 9, 10, 40, 200, 1000}) {
    for (const int32_t top : {1, 2, 4, 30}) {
      std::vector<std::string> args{"--explain", "-c", "2"};
      std::vector<int32_t> times;
      std::vector<std::string> names;
      std::uniform_int_distribution<int32_t> pick(1, top);
      for (int32_t k = 0; k < size; ++k) {
        times.push_back(pick(random));
        names.push_back("P" + std::to_string(k));
        args.push_back(names.back() + "=" + std::to_string(times.back()));
      }
      for (size_t p = 0; p + 1 < times.size(); ++p) {
        size_t smallest = p;
        for (size_t q = p + 1; q < times.size(); ++q) {
          if (times[q] < times[smallest]) smallest = q;
        }
        std::swap(times[p], times[smallest]);
        std::swap(names[p], names[smallest]);
      }
      std::string bank = "Cycle 1, start bank";
      for (const std::string& name : names) bank += " " + name;
      SCOPED_TRACE(::testing::PrintToString(args));
      const in_process_result r = run_in_process(args);
      ASSERT_EQ(exit_ok, r.status) << r.err;
      EXPECT_NE(std::string::npos, r.out.find(bank + ":")) << r.out;
    }
  }
}

// With names the reasons name people as the trips do, fastest first on the
// start bank, while JSON still gives places; CSV has no room for reasons.
TEST(ReasonsTest, NamesPeopleWhereTheGroupHasNames) {
  static const struct {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> lines;  // the reasons, or JSON's members
  } cases[] = {
      {{"--explain", "-c2", "Dee=10", "Ann=1", "Cal=5", "Bob=2"},
       exit_ok,
       {"Cycle 1, start bank Ann Bob Cal Dee: escort takes 17, shuttle 15; "
        "shuttle kept as the cheaper.",
        "Cycle 2, start bank Ann Bob: escort takes 2, shuttle 2; escort "
        "kept, as a tie goes to escort."}},
      {{"--explain", "--optimal", "--format=table", "-c3", "Ann=16", "Bob=1",
        "Cal=13", "Dee=2", "Eve=11"},
       exit_ok,
       {"Built so: Bob Dee bring the boat back, and everybody else crosses "
        "once: Ann Cal Eve."}},
      // Equal times keep the order that the group's sort gives them.
      {{"--explain", "-c2", "Zo\xc3\xab=7", "Al=7", "Cy=7"},
       exit_ok,
       {"Cycle 1, start bank Zo\xc3\xab Al Cy: escort takes 21, shuttle 21; "
        "escort kept, as a tie goes to escort."}},
      {{"--explain", "--format=json", "-c2", "Dee=10", "Ann=1", "Cal=5",
        "Bob=2"},
       exit_ok,
       {R"("cycles": [{"start": [1, 2, 3, 4], "escort": 17, "shuttle": 15, )"
        R"("kept": "shuttle", "trips": [1, 2, 3, 4]}, {"start": [2, 4], )"
        R"("escort": 2, "shuttle": 2, "kept": "escort", "trips": [5]}])"}},
      {{"--explain", "--optimal", "--format=json", "-c3", "Ann=16", "Bob=1",
        "Cal=13", "Dee=2", "Eve=11"},
       exit_ok,
       {R"("returners": [2, 4])"}},
      {{"--explain", "--format=csv", "-c2", "Ann=1", "Bob=2"}, exit_usage, {}},
      {{"--explain", "--batch", "--format=csv"}, exit_usage, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const in_process_result r = run_in_process(c.args);
    ASSERT_EQ(c.status, r.status) << r.err;
    if (c.status != exit_ok) {
      EXPECT_EQ("", r.out);
      EXPECT_NE(std::string::npos, r.err.find("--explain does not go with "
                                              "--format=csv"))
          << r.err;
      continue;
    }
    std::vector<std::string> found;
    for (const std::string& want : c.lines) {
      if (r.out.find(want) != std::string::npos) found.push_back(want);
    }
    EXPECT_EQ(c.lines, found) << r.out;
    std::vector<reason_at> reasons;
    strip_reasons(r.out, false, &reasons);
    if (r.out[0] != '{') {
      EXPECT_EQ(c.lines.size(), reasons.size()) << r.out;
    }
  }
}

}  // namespace
