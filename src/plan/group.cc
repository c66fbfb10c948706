#include "plan/group.h"

#include <utility>

void order_group(crossing_group* group) {
  for (int32_t k = 0; k < group->people; ++k) {
    group->times[k] = group->given[k];
    group->places[k] = k;
  }
  sort_times(group->times, group->people, group->places);
}

// The smallest time so far is kept apart from the table, so that the scan
// reads each entry once.
void sort_times(int32_t* times, int32_t people, int32_t* places) {
  for (int32_t p = 0; p + 1 < people; ++p) {
    int32_t smallest = p;
    int32_t least = times[p];
    for (int32_t q = p + 1; q < people; ++q) {
      if (times[q] < least) {
        least = times[q];
        smallest = q;
      }
    }
    if (smallest != p) {
      std::swap(times[p], times[smallest]);
      std::swap(places[p], places[smallest]);
    }
  }
}
