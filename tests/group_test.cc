/*
 * Sorts small fixed inputs with sort_times and compares the times with std::sort's result, then
 * uses the places to trace each time back to its input index.
 */
#include "plan/group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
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
    // Starting from 0, 1, 2..., places[k] ends as the input index of the time ranked k: {10, 5, 2,
    // 1} must give {3, 2, 1, 0}.
    std::iota(places.begin(), places.end(), 0);
    std::vector<int32_t> expected = c;
    std::sort(expected.begin(), expected.end());
    sort_times(times.data(), static_cast<int32_t>(c.size()), places.data());
    EXPECT_EQ(expected, times) << "sorting " << ::testing::PrintToString(c);
    // Equal times need this check: both 1s in {3, 1, 4, 1, ...} could name index 1 and still match
    // by value.
    std::vector<int32_t> seen = places;
    std::sort(seen.begin(), seen.end());
    for (size_t k = 0; k < c.size(); ++k) {
      EXPECT_EQ(static_cast<int32_t>(k), seen[k]) << "places are a permutation";
      EXPECT_EQ(c[static_cast<size_t>(places[k])], times[k])
          << "rank " << k << " of " << ::testing::PrintToString(c);
    }
  }
}

}  // namespace
