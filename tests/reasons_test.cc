// Why each plan is so: the greedy plan's cycles as the planner explains
// them, and the reasons that text, table, JSON and the batch give with
// --explain, held to the cycle plans worked out again from the group and
// the start bank alone (support/cycle_model.h), and to the trips shown.

#include "plan/reasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/exit_status.h"
#include "app/program.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"
#include "support/cycle_model.h"
#include "support/memory_io.h"
#include "support/table_report.h"
#include "support/trip_report.h"

namespace {

using ordered_json = nlohmann::ordered_json;

// Fills the planner's own input in the order given, so a place is an index into times. order_group
// runs last because it needs the people and the times already set. The copy has no bound of its
// own, so times must fit in group.given.
crossing_group group_of(const std::vector<int32_t>& times, int32_t capacity) {
  crossing_group group{};
  group.people = static_cast<int32_t>(times.size());
  group.capacity = capacity;
  std::copy(times.begin(), times.end(), group.given);
  order_group(&group);
  return group;
}

// The places of the m fastest, when the times are given ascending.
place_set fastest(int32_t m) { return (place_set{1} << m) - 1; }

// Works the first case by hand: with two seats and 1 2 5 10, escort costs 10 + 1 + 5 + 1 = 17 and
// shuttle 2 + 1 + 10 + 2 = 15. Shuttle is kept for trips 0 to 3, so the next cycle begins at trip
// 4 with the two fastest, where both plans cost 2 and escort takes the tie.
TEST(ReasonsTest, PricesBothPlansOfEachCycleFromWhereItBegins) {
  struct cycle {
    int32_t start;  // the fastest this many are on the start bank
    int64_t escort;
    int64_t shuttle;
    plan_kind kept;
    int32_t first_trip;
    int32_t trips;
  };
  const plan_kind e = plan_kind::escort;
  const plan_kind s = plan_kind::shuttle;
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
    // Stops the case here on a wrong count, since the loop below indexes both lists by the
    // expected one.
    ASSERT_EQ(static_cast<int32_t>(c.cycles.size()), reasons.cycle_count);
    for (size_t k = 0; k < c.cycles.size(); ++k) {
      const cycle_reason& got = reasons.cycles[k];
      const cycle& want = c.cycles[k];
      SCOPED_TRACE("cycle " + std::to_string(k + 1));
      // The times in the table ascend, so the places of the fastest are also the lowest bits.
      EXPECT_EQ(fastest(want.start), got.start);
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
  // The bits follow the order given, not the speed: in 16 1 13 2 11 the returners take 1 and 2 and
  // sit at places 1 and 3, hence 0b01010. A group that fits in one boat has no return trip and so
  // an empty set.
  static const struct {
    std::vector<int32_t> times;
    int32_t capacity;
    plan_mode mode;
    place_set returners;
  } cases[] = {
      {{16, 1, 13, 2, 11}, 3, plan_mode::shortest, 0b01010},
      {{10, 1, 5, 2}, 2, plan_mode::shortest, 0b1010},
      {{10, 1, 5, 2}, 2, plan_mode::greedy, 0b1010},
      {{1, 20, 21, 22}, 2, plan_mode::greedy, 0b0001},
      {{5, 6, 7}, 3, plan_mode::shortest, 0},
      {{42}, 2, plan_mode::shortest, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.times) + " with capacity " +
                 std::to_string(c.capacity));
    const crossing_group group = group_of(c.times, c.capacity);
    trip_list list;
    plan_reasons reasons;
    plan_crossing(group, c.mode, &list, &reasons);
    EXPECT_EQ(c.mode, reasons.mode);
    EXPECT_EQ(c.returners, reasons.returners);
    if (c.mode == plan_mode::shortest) {
      EXPECT_EQ(0, reasons.cycle_count);
    }
  }
}

// --- The reasons as the program writes them. ---

struct run_result {
  int status;
  std::string out;
  std::string err;
};

// Runs the program inside the test process, with its input, output and errors held in memory. The
// argument pointers borrow from args, which outlives the call.
run_result run(const std::vector<std::string>& args,
               const std::string& input = "") {
  // The options start at index 1, as they would from a shell, so the first word is only a name.
  std::vector<const char*> argv{"river_crossing"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  memory_source in(input);
  memory_sink out;
  memory_sink err;
  const int status =
      run_program(static_cast<int>(argv.size()), argv.data(),
                  program_io{&in, &out, &err, {no_key, nullptr}});
  return run_result{status, out.taken, err.taken};
}

// A test input as the command line gives it: the times keep the order given, because JSON places
// count from that order.
struct group {
  int32_t capacity;
  std::vector<int32_t> times;
};

// Takes the options by value so that the capacity and the times can be appended to the caller's
// list without changing it. The capacity is joined to its flag, as in -c2, and a negative time
// goes as a bare word such as -3.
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
  // Times near this limit make the sum of even two crossings too large for 32 bits, so costs must
  // be carried in 64.
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  const bool greedy = mode == plan_mode::greedy;
  // These come first whatever the count, so a count below six still yields all six. They include a
  // tie, equal times, a single person and a boat larger than its group.
  std::vector<group> groups = {{2, {1, 2, 5, 10}},
                               {3, {1, 2, 11, 13, 16}},
                               {3, {20, 1, 15, 3, 12, 6, 8}},
                               {2, {9, 1, 5, 1, 4, 3}},
                               {2, {42}},
                               {7, {5, 5, 5}}};
  // The seed is fixed by the caller, so a failing group comes up again on the next run with the
  // same library. Adding, removing or reordering a draw below changes the groups that follow.
  std::mt19937 rng(seed);
  const struct {
    int32_t low, high;
  } ranges[] = {{greedy ? -3 : 0, 4}, {0, 1000}, {top - 3, top}, {1, 1}};
  while (static_cast<int>(groups.size()) < count) {
    // The 4 must match the number of ranges above.
    const auto range = ranges[rng() % 4];
    std::uniform_int_distribution<int32_t> time(range.low, range.high);
    group g{std::uniform_int_distribution<int32_t>(2, 8)(rng), {}};
    g.times.resize(std::uniform_int_distribution<size_t>(1, 50)(rng));
    for (int32_t& t : g.times) t = time(rng);
    groups.push_back(g);
  }
  return groups;
}

// An ordered_json keeps its members as they were written, so comparing these lists checks the
// order as well as the names.
std::vector<std::string> keys_of(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

std::vector<int64_t> ascending(std::vector<int64_t> times) {
  std::sort(times.begin(), times.end());
  return times;
}

// Widened to 64 bits and sorted, this is the form in which the start bank is followed from trip to
// trip.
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
  // Both plans are priced, not just the one kept, because the program reports both costs and its
  // choice depends on the pair.
  const model_cycle by_escort = model_escort(g.times, start, g.capacity);
  const model_cycle by_shuttle = model_shuttle(g.times, start, g.capacity);
  if (escort != by_escort.cost || shuttle != by_shuttle.cost) {
    return "costs " + std::to_string(escort) + " and " +
           std::to_string(shuttle) + ", not " + std::to_string(by_escort.cost) +
           " and " + std::to_string(by_shuttle.cost);
  }
  // The <= is the tie rule: 2 against 2 keeps escort, while 17 against 15 keeps shuttle.
  const bool to_escort = by_escort.cost <= by_shuttle.cost;
  if (kept != (to_escort ? "escort" : "shuttle")) return "kept " + kept;
  // Counted only once the costs and the choice agree with the model, so a cycle that fails adds
  // nothing. The model is likewise filled only on success, and callers must not use it after a
  // non-empty answer.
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
  // Guards the indexing below when the program shows fewer trips than the kept plan needs.
  if (first + model.trips.size() > trips.size()) return "too few trips";
  for (size_t k = 0; k < model.trips.size(); ++k) {
    const printed_trip& shown = trips[first + k];
    // The times are compared as lists, so the order within a trip counts too.
    if (shown.forward != model.trips[k].forward ||
        shown.times != model.trips[k].times) {
      return "trip " + std::to_string(first + k + 1) +
             " is not the kept plan's";
    }
    // Each trip moves the bank only after it has matched. A failure midway leaves start partly
    // moved, which is why callers stop at the first one.
    move_across(shown, start);
  }
  return "";
}

// Turns a JSON trip, which names people by place from 1, into the times that text and tables show,
// so that check_trips can serve all the formats. Place 1 is g.times[0].
printed_trip trip_by_times(const ordered_json& trip, const group& g) {
  printed_trip shown{trip["direction"] == "go", {}};
  for (const ordered_json& place : trip["people"]) {
    shown.times.push_back(g.times[place.get<size_t>() - 1]);
  }
  return shown;
}

// Also reads the trip numbers of a cycle, which are the same kind of list.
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
  // Comes before any member is read: looking up a missing key in a const JSON object is undefined,
  // so the members must be known to be there.
  if (keys_of(plan) != std::vector<std::string>{"capacity", "times", "plan",
                                                "trips", "cycles", "total"}) {
    return "other members or another order";
  }
  std::vector<printed_trip> trips;
  for (const ordered_json& trip : plan["trips"]) {
    trips.push_back(trip_by_times(trip, g));
  }
  // The start bank is followed twice, by place here and by time in start. Times alone cannot tell
  // two people of equal speed apart, as with the two 1s in 9 1 5 1 4 3; the places can.
  std::vector<bool> near(g.times.size(), true);
  std::vector<int64_t> start = all_times(g);
  size_t next = 0;
  for (const ordered_json& cycle : plan["cycles"]) {
    const std::string at = "cycle at trip " + std::to_string(next + 1) + ": ";
    if (keys_of(cycle) != std::vector<std::string>{"start", "escort", "shuttle",
                                                   "kept", "trips"}) {
      return at + "other members or another order";
    }
    std::vector<int64_t> near_places;
    for (size_t p = 0; p < near.size(); ++p) {
      if (near[p]) near_places.push_back(static_cast<int64_t>(p + 1));
    }
    // Places must be listed ascending, and are compared before this cycle's trips move anybody.
    if (places_of(cycle["start"]) != near_places) return at + "start";
    model_cycle model;
    std::string why =
        check_cycle(g, start, cycle["escort"].get<int64_t>(),
                    cycle["shuttle"].get<int64_t>(),
                    cycle["kept"].get<std::string>(), &model, counts);
    // Runs only when check_cycle found nothing wrong, since otherwise the model holds no trips to
    // compare.
    if (why.empty()) why = check_trips(model, trips, next, &start);
    if (!why.empty()) return at + why;
    // Trip numbers count from 1 and run on across cycles: after a first cycle of trips 1 to 4, the
    // next begins at 5.
    std::vector<int64_t> numbers;
    for (size_t k = 0; k < model.trips.size(); ++k) {
      numbers.push_back(static_cast<int64_t>(next + k + 1));
      const ordered_json& trip = plan["trips"][next + k];
      for (const ordered_json& place : trip["people"]) {
        // Whoever goes is no longer near, and whoever returns is near again, so the next cycle's
        // start is read from what the trips did.
        near[place.get<size_t>() - 1] = trip["direction"] != "go";
      }
    }
    if (places_of(cycle["trips"]) != numbers) return at + "trip numbers";
    next += model.trips.size();
  }
  // Catches trips that no cycle claims, and cycles that end while somebody is still on the start
  // bank.
  if (next != trips.size() || !start.empty()) return "trips left over";
  return "";
}

// A shortest object names who ever brings the boat back, fastest first.
std::string check_json_returners(const ordered_json& plan, const group& g) {
  if (keys_of(plan) != std::vector<std::string>{"capacity", "times", "plan",
                                                "trips", "returners",
                                                "total"}) {
    return "other members or another order";
  }
  // Each person is gathered once however often they return, so a place named twice in returners
  // makes the sorted lists differ.
  std::vector<int64_t> returned;
  for (const ordered_json& trip : plan["trips"]) {
    if (trip["direction"] != "return") continue;
    for (const int64_t place : places_of(trip["people"])) {
      if (std::find(returned.begin(), returned.end(), place) ==
          returned.end()) {
        returned.push_back(place);
      }
    }
  }
  const std::vector<int64_t> named = places_of(plan["returners"]);
  // Sorted in a copy, because the order in named is still needed for the speed check below.
  std::vector<int64_t> sorted_named = named;
  std::sort(sorted_named.begin(), sorted_named.end());
  std::sort(returned.begin(), returned.end());
  if (sorted_named != returned) return "not those who return";
  // Compares neighbours, so an empty list or a single name passes. Equal times may stand in either
  // order.
  for (size_t k = 1; k < named.size(); ++k) {
    if (g.times[static_cast<size_t>(named[k - 1] - 1)] >
        g.times[static_cast<size_t>(named[k] - 1)]) {
      return "returners not fastest first";
    }
  }
  return "";
}

// Malformed text gives a discarded value instead of an exception, so the tests can fail on
// is_object and print what they received.
ordered_json parse_object(const std::string& line) {
  return ordered_json::parse(line, nullptr, false);
}

// A reason line of an explained text or table, and the trip it stands
// before, from 0.
struct reason_at {
  std::string line;
  // The number of trip lines already passed: if the first cycle has four trips, its reason stands
  // at 0 and the second cycle's at 4.
  size_t trip;
};

// The lengths 6 and 10 are those of the two prefixes, with their closing spaces, and must change
// with them.
bool is_reason(const std::string& line) {
  return line.compare(0, 6, "Cycle ") == 0 ||
         line.compare(0, 10, "Built so: ") == 0;
}

// Takes the reason lines out, noting where each stood among the trip lines,
// which are the lines before the empty one, but a table's header.
std::string strip_reasons(const std::string& text, bool table,
                          std::vector<reason_at>* reasons) {
  // Everything but the reasons is kept byte for byte, line ends included, so the result can be
  // compared with the output of a run without --explain.
  std::string rest;
  size_t trips = 0;
  bool trips_over = false;
  for (size_t at = 0; at < text.size();) {
    // Without a final newline, find gives npos; the last index then stands in for it, so the loop
    // still ends.
    const size_t end = std::min(text.find('\n', at), text.size() - 1);
    const std::string line = text.substr(at, end - at);
    // Past the empty line nothing counts as a reason, so one written among the totals stays in the
    // text and fails the comparison.
    if (!trips_over && is_reason(line)) {
      reasons->push_back(reason_at{line, trips});
    } else {
      rest += text.substr(at, end + 1 - at);
      // Set before the count, so that the empty line is not taken for a trip. The table's header
      // is left out by its position at the very start of the text.
      trips_over = trips_over || line.empty();
      if (!trips_over && !(table && at == 0)) ++trips;
    }
    at = end + 1;
  }
  return rest;
}

// The greedy plan's reason lines: one before each cycle's trips, saying
// the start bank, both plans' costs, which was kept and why.
std::string check_cycle_lines(const std::vector<reason_at>& reasons,
                              const std::vector<printed_trip>& trips,
                              const group& g, kept_counts* counts) {
  // The groups are, in order, the cycle number, the start bank, the escort cost, the shuttle cost,
  // the plan kept and the reason. The whole line must match, and being static the pattern is built
  // once for all the groups tried.
  static const std::regex words(
      R"(Cycle (\d+), start bank ([-\d ]+): escort takes (-?\d+), )"
      R"(shuttle (-?\d+); (escort|shuttle) kept( as the cheaper|, as a tie )"
      R"(goes to escort)\.)");
  std::vector<int64_t> start = all_times(g);
  size_t next = 0;
  for (size_t k = 0; k < reasons.size(); ++k) {
    std::smatch found;
    if (!std::regex_match(reasons[k].line, found, words)) {
      return "not a cycle's reason: " + reasons[k].line;
    }
    const std::string at = reasons[k].line + ": ";
    // Cycles are numbered from 1, and each reason must stand right where the trips of the cycle
    // before it ended.
    if (std::stoul(found[1]) != k + 1 || reasons[k].trip != next) {
      return at + "not before its cycle";
    }
    std::vector<int64_t> bank;
    // Reads one number at a time and steps over the space after it: in "1 2 5 10" p goes 0, 2, 4,
    // 6 and then 9, past the end.
    for (size_t p = 0; p < found[2].str().size();) {
      size_t used = 0;
      bank.push_back(std::stoll(found[2].str().substr(p), &used));
      p += used + 1;
    }
    // The bank must be listed ascending, since start is kept so.
    if (bank != start) return at + "not the start bank";
    const int64_t escort = std::stoll(found[3]);
    const int64_t shuttle = std::stoll(found[4]);
    // The tie wording must appear exactly when the costs are equal. Whether the right plan was
    // kept is left to check_cycle.
    if ((escort == shuttle) != (found[6] != " as the cheaper")) {
      return at + "the wrong reason";
    }
    model_cycle model;
    std::string why =
        check_cycle(g, start, escort, shuttle, found[5], &model, counts);
    if (why.empty()) why = check_trips(model, trips, next, &start);
    if (!why.empty()) return at + why;
    next += model.trips.size();
  }
  // Also catches a plan with no reasons at all, for which the loop never runs.
  if (next != trips.size() || !start.empty()) return "trips left over";
  return "";
}

// Brings table rows to the same form as text trips, so that one check covers both.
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
  // For 1 2 5 10 with two seats, 1 and 2 make the returns, so only the trip that carries 5 and 10
  // adds to the crossing part. The names keep the order that check_json_returners requires.
  const std::vector<int64_t> returners = places_of(plan["returners"]);
  std::string names;
  for (const int64_t place : returners) {
    names += (names.empty() ? "" : " ") +
             std::to_string(g.times[static_cast<size_t>(place - 1)]);
  }
  std::string crossing;
  for (const ordered_json& trip : plan["trips"]) {
    if (trip["direction"] != "go") continue;
    std::string settlers;
    for (const int64_t place : places_of(trip["people"])) {
      if (std::find(returners.begin(), returners.end(), place) !=
          returners.end()) {
        continue;
      }
      settlers += (settlers.empty() ? "" : " ") +
                  std::to_string(g.times[static_cast<size_t>(place - 1)]);
    }
    // A trip carrying only returners settles nobody, and would otherwise leave an empty step
    // between two "then"s.
    if (settlers.empty()) continue;
    crossing += (crossing.empty() ? "" : ", then ") + settlers;
  }
  // With no returners there is a single trip, so the sentence speaks of everybody rather than
  // everybody else.
  if (returners.empty()) {
    return "Built so: nobody brings the boat back, and everybody crosses "
           "once: " +
           crossing + ".";
  }
  // One returner takes "brings", several take "bring".
  return "Built so: " + names + (returners.size() == 1 ? " brings" : " bring") +
         " the boat back, and everybody else crosses once: " + crossing + ".";
}

const char* const formats[] = {"text", "table"};

TEST(ReasonsTest, GreedyCyclesHoldInEveryFormat) {
  // Shared by all groups and formats, so the closing checks speak for the whole run.
  kept_counts counts;
  for (const group& g : groups_for(plan_mode::greedy, 4711, 160)) {
    SCOPED_TRACE(describe(g));
    const run_result json = run(args_of(g, {"--explain", "--format=json"}));
    ASSERT_EQ(exit_ok, json.status) << json.err;
    const ordered_json plan = parse_object(json.out);
    ASSERT_TRUE(plan.is_object()) << json.out;
    EXPECT_EQ("", check_json_cycles(plan, g, &counts)) << json.out;
    // Without its cycles, the object is the one without --explain.
    const run_result plain_json = run(args_of(g, {"--format=json"}));
    const size_t from = json.out.find(", \"cycles\": ");
    const size_t to = json.out.find(", \"total\": ", from);
    // One check covers both searches: if the first finds nothing, the second starts at npos and
    // finds nothing either.
    ASSERT_NE(std::string::npos, to);
    EXPECT_EQ(plain_json.out, json.out.substr(0, from) + json.out.substr(to));
    for (const char* format : formats) {
      const bool table = std::string(format) == "table";
      const std::string option = std::string("--format=") + format;
      const run_result explained = run(args_of(g, {"--explain", option}));
      const run_result plain = run(args_of(g, {option}));
      ASSERT_EQ(exit_ok, explained.status) << explained.err;
      std::vector<reason_at> reasons;
      // Proves that --explain only adds lines, which is why the trips below can be read from the
      // plain output.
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
  // Without these, a change to the groups could leave one branch of the choice untried while the
  // test still passed.
  EXPECT_GT(counts.escort_cheaper, 0);
  EXPECT_GT(counts.shuttle_cheaper, 0);
  EXPECT_GT(counts.ties, 0);
}

// A shortest plan says once, before its trips, who makes the returns and
// how everybody else crosses, in the words its JSON object implies.
TEST(ReasonsTest, ShortestPlansSayHowTheyAreBuilt) {
  for (const group& g : groups_for(plan_mode::shortest, 1213, 120)) {
    SCOPED_TRACE(describe(g));
    const run_result json =
        run(args_of(g, {"--explain", "--optimal", "--format=json"}));
    ASSERT_EQ(exit_ok, json.status) << json.err;
    const ordered_json plan = parse_object(json.out);
    ASSERT_TRUE(plan.is_object()) << json.out;
    // Comes before the wording is compared, because build_words takes the returners from this same
    // object.
    EXPECT_EQ("", check_json_returners(plan, g)) << json.out;
    for (const char* format : formats) {
      const bool table = std::string(format) == "table";
      const std::string option = std::string("--format=") + format;
      const run_result explained =
          run(args_of(g, {"--explain", "--optimal", option}));
      const run_result plain = run(args_of(g, {"--optimal", option}));
      std::vector<reason_at> reasons;
      EXPECT_EQ(plain.out, strip_reasons(explained.out, table, &reasons));
      // Exactly one reason, checked before it is indexed, and standing ahead of the first trip.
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
  const run_result batch = run({"--batch", "--explain", "--compare"}, input);
  ASSERT_EQ(exit_ok, batch.status) << batch.err;
  std::vector<ordered_json> objects;
  for (size_t at = 0; at < batch.out.size();) {
    const size_t end = batch.out.find('\n', at);
    // Each object must end in a newline, the last one too; without this check the loop would not
    // move on correctly.
    ASSERT_NE(std::string::npos, end);
    objects.push_back(parse_object(batch.out.substr(at, end - at)));
    at = end + 1;
  }
  // Every line yields two objects under --compare, the greedy plan and then the shortest, and the
  // extra line is the boat of one.
  ASSERT_EQ(2 * (groups.size() + 1), objects.size());
  EXPECT_EQ(ordered_json::array(), objects[0]["cycles"]);
  EXPECT_EQ(ordered_json::array(), objects[1]["returners"]);
  kept_counts counts;
  for (size_t k = 0; k < groups.size(); ++k) {
    SCOPED_TRACE(describe(groups[k]));
    for (size_t plan = 0; plan < 2; ++plan) {
      ordered_json object = objects[2 * k + 2 + plan];
      EXPECT_EQ(static_cast<int64_t>(k + 2), object["line"].get<int64_t>());
      // Only a batch adds this member; with it gone, the same exact member lists apply as for a
      // single run.
      object.erase("line");
      EXPECT_EQ("", plan == 0 ? check_json_cycles(object, groups[k], &counts)
                              : check_json_returners(object, groups[k]));
    }
  }
}

}  // namespace
