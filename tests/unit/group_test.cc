#include "plan/group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The places travel with their times, so that every time still names the
// person who gave it.
TEST(GroupTest, SortTimesOrdersAscendingAndKeepsPlaces) {
  static const std::vector<int32_t> cases[] = {
      {},
      {7},
      {3, 1, 4, 1, 5, 9, 2, 6},
      {10, 5, 2, 1},
      {1, 2, 5, 10},
      {0, -1, 2147483647, -2147483647 - 1, 0},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> times = c;
    std::vector<int32_t> places(c.size());
    std::iota(places.begin(), places.end(), 0);
    std::vector<int32_t> expected = c;
    std::sort(expected.begin(), expected.end());
    sort_times(times.data(), static_cast<int32_t>(c.size()), places.data());
    EXPECT_EQ(expected, times) << "sorting " << ::testing::PrintToString(c);
    std::vector<int32_t> seen = places;
    std::sort(seen.begin(), seen.end());
    for (size_t k = 0; k < c.size(); ++k) {
      EXPECT_EQ(static_cast<int32_t>(k), seen[k]) << "places are a permutation";
      EXPECT_EQ(c[static_cast<size_t>(places[k])], times[k])
          << "rank " << k << " of " << ::testing::PrintToString(c);
    }
  }
}

// The order that the program has always given equal times: a selection
// sort that swaps the earliest smallest time into place.
void selection_sort(std::vector<int32_t>* times, std::vector<int32_t>* places) {
  for (size_t p = 0; p + 1 < times->size(); ++p) {
    size_t smallest = p;
    for (size_t q = p + 1; q < times->size(); ++q) {
      if ((*times)[q] < (*times)[smallest]) smallest = q;
    }
    std::swap((*times)[p], (*times)[smallest]);
    std::swap((*places)[p], (*places)[smallest]);
  }
}

// Equal times must end in the selection sort's order, which is not a stable
// one, at every size up to the largest group: narrow ranges of times make
// groups full of ties, and wide ones groups with few or none.
TEST(GroupTest, SortTimesGivesTheSelectionSortsOrderOfEqualTimes) {
  // clang-format off
  static const struct { int32_t lowest; int32_t highest; } ranges[] = {
      {7, 7}, {1, 2}, {1, 5}, {-3, 3}, {1, 60}, {1, 1000000},
      {-2147483647 - 1, -2147483647}, {2147483646, 2147483647},
  };
  // clang-format on
  std::mt19937 random(34);
  const int32_t sizes[] = {0, 1, 2, 7, 8, 9, 16, 17, 50, 63, 64, 65, 999, 1000};
  for (const auto& range : ranges) {
    for (int round = 0; round < 30; ++round) {
      const int32_t size =
          round < 14 ? sizes[round]
                     : std::uniform_int_distribution<int32_t>(0, 80)(random);
      std::uniform_int_distribution<int32_t> pick(range.lowest, range.highest);
      std::vector<int32_t> times(static_cast<size_t>(size));
      for (int32_t& t : times) t = pick(random);
      std::vector<int32_t> places(times.size());
      std::iota(places.rbegin(), places.rend(), 0);
      std::vector<int32_t> want_times = times;
      std::vector<int32_t> want_places = places;
      selection_sort(&want_times, &want_places);
      SCOPED_TRACE(std::to_string(size) + " times from " +
                   std::to_string(range.lowest) + " to " +
                   std::to_string(range.highest) + ": " +
                   ::testing::PrintToString(times));
      sort_times(times.data(), size, places.data());
      EXPECT_EQ(want_times, times);
      EXPECT_EQ(want_places, places);
    }
  }
}

}  // namespace
