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

// A time as an unsigned number of the same order, so that a key sorts by
// its time first.
uint64_t ordered_time(int32_t time) {
  return static_cast<uint32_t>(time) ^ uint32_t { 0x80000000 };
}

// A time and the position that holds it as one number, which orders by the
// time and then by the position: the smaller of two keys is the one that
// the selection sort's scan picks, the earlier of equal times.
uint64_t key_of(const int32_t* times, int32_t position) {
  return ordered_time(times[position]) << 32 | static_cast<uint32_t>(position);
}

// A leaf whose position is sorted already, above every key.
constexpr uint64_t no_key = UINT64_MAX;

// Node's smaller child.
uint64_t least_below(const uint64_t* tree, int32_t node) {
  const int32_t left = 2 * node;
  return std::min(tree[left], tree[left + 1]);
}

// Sets the leaf of position to key and mends its way up to the root.  The
// leaf's position and its key are told apart by their types.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void set_leaf(uint64_t* tree, int32_t leaves, int32_t position, uint64_t key) {
  int32_t node = leaves + position;
  tree[node] = key;
  for (node /= 2; node >= 1; node /= 2) tree[node] = least_below(tree, node);
}

// Makes the selection sort's very swaps, each found at the root of a tree
// that holds the earliest smallest time of the positions not yet sorted,
// so that ties end in its order too, in O(n log n).
void select_by_tree(int32_t* times, int32_t people, int32_t* places) {
  uint64_t tree[tree_size];
  int32_t leaves = 1;
  while (leaves < people) leaves *= 2;
  for (int32_t k = 0; k < leaves; ++k) {
    tree[leaves + k] = k < people ? key_of(times, k) : no_key;
  }
  for (int32_t node = leaves - 1; node >= 1; --node) {
    tree[node] = least_below(tree, node);
  }
  for (int32_t p = 0; p + 1 < people; ++p) {
    const auto smallest = static_cast<int32_t>(tree[1] & 0xffffffff);
    if (smallest != p) {
      std::swap(times[p], times[smallest]);
      std::swap(places[p], places[smallest]);
      set_leaf(tree, leaves, smallest, key_of(times, smallest));
    }
    set_leaf(tree, leaves, p, no_key);
  }
}

// Sorts by time and position, which is the selection sort's order when no
// two times are equal, and returns false, leaving both tables as they were,
// where two are.
bool sort_distinct(int32_t* times, int32_t people, int32_t* places) {
  uint64_t keys[max_people];
  for (int32_t k = 0; k < people; ++k) {
    keys[k] = ordered_time(times[k]) << 32 | static_cast<uint32_t>(k);
  }
  // With a comparison of its own: libc++ keeps std::sort of a built-in
  // type by its default order in its compiled part, which the WebAssembly
  // module does not link, and makes this one here.
  std::sort(keys, keys + people, [](uint64_t a, uint64_t b) { return a < b; });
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
