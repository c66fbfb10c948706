// The judge of a plan, trip by trip: who a word names, which bank each
// person stands on as people of one time come and go, the places that a
// recorded trip names, and a record that fills up.

#include "plan/plan_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/group.h"
#include "plan/trip_list.h"

namespace {

// A group of these times, with these names unless there are none; the
// names live as long as the test's strings.
crossing_group make_group(int32_t capacity, const std::vector<int32_t>& times,
                          const std::vector<std::string>& names = {}) {
  crossing_group group{};
  group.people = static_cast<int32_t>(times.size());
  group.capacity = capacity;
  group.named = !names.empty();
  for (size_t k = 0; k < times.size(); ++k) {
    group.given[k] = times[k];
    if (group.named) {
      group.name_of[k] =
          person_name{names[k].data(), static_cast<int32_t>(names[k].size())};
    }
  }
  order_group(&group);
  return group;
}

int32_t kind_of_word(const plan_check& check, const std::string& word) {
  return find_kind(check, word.data(), static_cast<int32_t>(word.size()));
}

// Runs one trip of these words, and returns its fault.
plan_fault trip_of(plan_check* check, trip_way way,
                   const std::vector<std::string>& words) {
  const plan_fault opened = begin_trip(check, way);
  if (opened != plan_fault::none) return opened;
  for (const std::string& word : words)
    board(check, kind_of_word(*check, word));
  return end_trip(check);
}

// The places on the start bank, from 0, in the order of the group.
std::string start_bank(const plan_check& check) {
  std::string places;
  for (int32_t place = 0; place < check.group->people; ++place) {
    if (on_start_bank(check, place)) places += std::to_string(place) + " ";
  }
  return places;
}

TEST(PlanCheckTest, FindsPeopleByNameInByteOrderOrByTime) {
  const std::vector<std::string> names{"Zo\xc3\xab", "Ann", "Zoe", "A", "Bob"};
  const crossing_group named = make_group(2, {4, 4, 1, 9, 1}, names);
  plan_check check;
  begin_plan_check(&check, named, nullptr);
  for (size_t k = 0; k < names.size(); ++k) {
    const int32_t kind = kind_of_word(check, names[k]);
    ASSERT_GE(kind, 0) << names[k];
    EXPECT_EQ(static_cast<int32_t>(k), named.places[check.first_rank[kind]]);
  }
  for (const char* stranger : {"Zo", "Zoee", "ann", "", "B", "Zo\xc3", "4"}) {
    EXPECT_EQ(-1, kind_of_word(check, stranger)) << stranger;
  }
  const crossing_group timed = make_group(2, {4, 4, 1, 9, 0, 2147483647});
  begin_plan_check(&check, timed, nullptr);
  EXPECT_EQ(5, check.kinds);
  EXPECT_EQ(kind_of_word(check, "4"), kind_of_word(check, "0004"));
  EXPECT_EQ(2, check.size[kind_of_word(check, "4")]);
  EXPECT_EQ(0, kind_of_word(check, "0"));
  EXPECT_EQ(4, kind_of_word(check, "2147483647"));
  for (const char* stranger : {"2", "-4", "+4", "4.0", "", "2147483648",
                               "99999999999999999999", "4 "}) {
    EXPECT_EQ(-1, kind_of_word(check, stranger)) << stranger;
  }
}

// People of one time are alike, so any of them on the boat's bank may go;
// each bank keeps its count of them right.
TEST(PlanCheckTest, MovesPeopleOfOneTimeByCount) {
  const crossing_group group = make_group(3, {5, 1, 5, 5});
  plan_check check;
  trip_list record;
  begin_plan_check(&check, group, &record);
  EXPECT_EQ("0 1 2 3 ", start_bank(check));
  EXPECT_EQ(plan_fault::none, trip_of(&check, trip_way::go, {"5", "5", "1"}));
  EXPECT_EQ(1, start_bank(check).size() / 2);
  EXPECT_EQ(plan_fault::none, trip_of(&check, trip_way::back, {"5", "1"}));
  EXPECT_EQ(3, static_cast<int>(start_bank(check).size() / 2));
  EXPECT_EQ(plan_fault::too_many,
            trip_of(&check, trip_way::go, {"5", "5", "5", "1"}));
  // The record names each person once on a trip, as places of the group.
  ASSERT_EQ(2, record.length);
  EXPECT_EQ(3, record.trips[0].count);
  EXPECT_EQ(5, record.trips[0].duration);
  EXPECT_EQ(2, record.trips[1].count);
  EXPECT_EQ(trip_way::back, record.trips[1].way);
  std::vector<int32_t> first(record.names, record.names + 3);
  std::sort(first.begin(), first.end());
  EXPECT_TRUE(first == std::vector<int32_t>({0, 1, 2}) ||
              first == std::vector<int32_t>({0, 1, 3}) ||
              first == std::vector<int32_t>({1, 2, 3}));
  EXPECT_EQ(10, check.total);
}

TEST(PlanCheckTest, TellsWhySomebodyCannotBoard) {
  const crossing_group group = make_group(3, {5, 5, 1});
  plan_check check;
  begin_plan_check(&check, group, nullptr);
  ASSERT_EQ(plan_fault::none, begin_trip(&check, trip_way::go));
  EXPECT_EQ(boarding::aboard, board(&check, kind_of_word(check, "5")));
  EXPECT_EQ(boarding::aboard, board(&check, kind_of_word(check, "5")));
  EXPECT_EQ(boarding::misplaced, board(&check, kind_of_word(check, "5")));
  EXPECT_EQ(misplaced::aboard_already, check.why_misplaced);
  EXPECT_EQ(plan_fault::not_on_bank, end_trip(&check));
  // The refused trip moved nobody.
  EXPECT_EQ("0 1 2 ", start_bank(check));
  ASSERT_EQ(plan_fault::none, trip_of(&check, trip_way::go, {"5", "1"}));
  ASSERT_EQ(plan_fault::none, begin_trip(&check, trip_way::back));
  EXPECT_EQ(boarding::aboard, board(&check, kind_of_word(check, "5")));
  EXPECT_EQ(boarding::misplaced, board(&check, kind_of_word(check, "5")));
  EXPECT_EQ(misplaced::on_start_bank, check.why_misplaced);
  EXPECT_EQ(boarding::stranger, board(&check, -1));
  EXPECT_EQ(plan_fault::not_in_group, end_trip(&check));
}

// A plan longer than a trip list can hold is still judged whole; only the
// record says that it did not fit.
TEST(PlanCheckTest, JudgesAPlanLongerThanItsRecord) {
  const crossing_group group = make_group(2, {3, 1, 7});
  const auto way = [](int32_t k) {
    return k % 2 == 0 ? trip_way::go : trip_way::back;
  };
  plan_check check;
  trip_list record;
  begin_plan_check(&check, group, &record);
  ASSERT_EQ(plan_fault::none, trip_of(&check, trip_way::go, {"1", "3"}));
  for (int32_t k = 1; k + 1 < max_trips; ++k) {
    ASSERT_EQ(plan_fault::none, trip_of(&check, way(k), {"1"}));
  }
  ASSERT_EQ(plan_fault::none, trip_of(&check, trip_way::go, {"7", "1"}));
  EXPECT_FALSE(check.record_full);
  EXPECT_EQ(max_trips, record.length);
  EXPECT_EQ(plan_fault::none, end_plan(check));
  EXPECT_EQ(plan_fault::after_all_across, begin_trip(&check, trip_way::back));
  begin_plan_check(&check, group, &record);
  for (int32_t k = 0; k < max_trips + 3; ++k) {
    ASSERT_EQ(plan_fault::none, trip_of(&check, way(k), {"3", "1"}));
  }
  // The boardings fill the record before its trips do.
  EXPECT_TRUE(check.record_full);
  EXPECT_EQ(max_names / 2, record.length);
  EXPECT_EQ(plan_fault::left_behind, end_plan(check));
  EXPECT_EQ(3 * (max_trips + 3), check.total);
  EXPECT_EQ(plan_fault::left_behind, end_plan_with_total(check, check.total));
}

}  // namespace
