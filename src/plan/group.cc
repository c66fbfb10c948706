#include "plan/group.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Below this many people the selection sort itself costs the least.
constexpr int32_t few_people = 8;

// A tree of minima over max_people leaves, with room for its inner nodes.
constexpr int32_t tree_size = 2048;
static_assert(tree_size >= 2 * max_people, "a leaf for everybody");

// A tree node's marker for a leaf whose position is sorted already.
constexpr int32_t no_position = -1;

// The smallest time so far is kept apart from the table, so that the scan
// reads each entry once.
void select_times(int32_t* times, int32_t people, int32_t* places) {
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

// Of two positions, the one that the selection sort's scan picks: the
// smaller time, and on equal times the earlier position, which a's is.
int32_t picked(const int32_t* times, int32_t a, int32_t b) {
  if (a == no_position) return b;
  if (b == no_position) return a;
  return times[b] < times[a] ? b : a;
}

// Sets the leaf of position to leaf and mends its way up to the root.
// A leaf and its position are both places, told apart by their names.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void set_leaf(int32_t* tree, int32_t leaves, const int32_t* times,
              int32_t position, int32_t leaf) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  int32_t node = leaves + position;
  tree[node] = leaf;
  for (node /= 2; node >= 1; node /= 2) {
    const int32_t left = 2 * node;
    tree[node] = picked(times, tree[left], tree[left + 1]);
  }
}

// Makes the selection sort's very swaps, each found at the root of a tree
// that holds the earliest smallest time of the positions not yet sorted,
// so that ties end in its order too, in O(n log n).
void select_by_tree(int32_t* times, int32_t people, int32_t* places) {
  int32_t tree[tree_size];
  int32_t leaves = 1;
  while (leaves < people) leaves *= 2;
  for (int32_t k = 0; k < leaves; ++k) {
    tree[leaves + k] = k < people ? k : no_position;
  }
  for (int32_t node = leaves - 1; node >= 1; --node) {
    const int32_t left = 2 * node;
    tree[node] = picked(times, tree[left], tree[left + 1]);
  }
  for (int32_t p = 0; p + 1 < people; ++p) {
    const int32_t smallest = tree[1];
    if (smallest != p) {
      std::swap(times[p], times[smallest]);
      std::swap(places[p], places[smallest]);
      set_leaf(tree, leaves, times, smallest, smallest);
    }
    set_leaf(tree, leaves, times, p, no_position);
  }
}

// A time as an unsigned number of the same order, so that a key sorts by
// its time first.
uint64_t ordered_time(int32_t time) {
  return static_cast<uint32_t>(time) ^ uint32_t { 0x80000000 };
}

// Keys are sorted in runs of this many by insertion, then merged.
constexpr int32_t key_run = 8;

// Sorts each run of key_run keys in place.
void insert_runs(uint64_t* keys, int32_t count) {
  for (int32_t start = 0; start < count; start += key_run) {
    const int32_t end = std::min(start + key_run, count);
    for (int32_t k = start + 1; k < end; ++k) {
      const uint64_t key = keys[k];
      int32_t at = k;
      for (; at > start && keys[at - 1] > key; --at) keys[at] = keys[at - 1];
      keys[at] = key;
    }
  }
}

// Merges each pair of sorted runs of width keys of from into to.
void merge_runs(const uint64_t* from, int32_t count, int32_t width,
                uint64_t* to) {
  for (int32_t start = 0; start < count; start += 2 * width) {
    const int32_t middle = std::min(start + width, count);
    const int32_t end = std::min(middle + width, count);
    int32_t a = start;
    int32_t b = middle;
    int32_t at = start;
    while (a < middle && b < end)
      to[at++] = from[b] < from[a] ? from[b++] : from[a++];
    while (a < middle) to[at++] = from[a++];
    while (b < end) to[at++] = from[b++];
  }
}

// Sorts count keys, all of them different, into ascending order.  Not
// std::sort: libc++ keeps its sort of plain numbers in its compiled
// library, which a build with its headers alone (WebAssembly) lacks.
void sort_keys(uint64_t* keys, int32_t count) {
  uint64_t scratch[max_people];
  insert_runs(keys, count);
  uint64_t* from = keys;
  uint64_t* to = scratch;
  for (int32_t width = key_run; width < count; width *= 2) {
    merge_runs(from, count, width, to);
    std::swap(from, to);
  }
  if (from != keys) std::copy(from, from + count, keys);
}

// Sorts by time and position, which is the selection sort's order when no
// two times are equal, and returns false, leaving both tables as they were,
// where two are.
bool sort_distinct(int32_t* times, int32_t people, int32_t* places) {
  uint64_t keys[max_people];
  for (int32_t k = 0; k < people; ++k) {
    keys[k] = ordered_time(times[k]) << 32 | static_cast<uint32_t>(k);
  }
  sort_keys(keys, people);
  for (int32_t k = 1; k < people; ++k) {
    if (keys[k] >> 32 == keys[k - 1] >> 32) return false;
  }
  for (int32_t k = 0; k < people; ++k) {
    const auto position = static_cast<int32_t>(keys[k] & 0xffffffff);
    keys[k] = ordered_time(times[position]) << 32 |
              static_cast<uint32_t>(places[position]);
  }
  for (int32_t k = 0; k < people; ++k) {
    times[k] = static_cast<int32_t>(static_cast<uint32_t>(keys[k] >> 32) ^
                                    uint32_t{0x80000000});
    places[k] = static_cast<int32_t>(keys[k] & 0xffffffff);
  }
  return true;
}

}  // namespace

void order_group(crossing_group* group) {
  for (int32_t k = 0; k < group->people; ++k) {
    group->times[k] = group->given[k];
    group->places[k] = k;
  }
  sort_times(group->times, group->people, group->places);
}

void sort_times(int32_t* times, int32_t people, int32_t* places) {
  if (people <= few_people) return select_times(times, people, places);
  if (!sort_distinct(times, people, places)) {
    select_by_tree(times, people, places);
  }
}
