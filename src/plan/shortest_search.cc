#include "plan/shortest_search.h"

#include <algorithm>

namespace {

// A boat that holds everybody makes one trip, so the search sees capacities
// from 2 to max_people - 1.
constexpr int32_t block_limit(int32_t capacity) {
  return (max_people - 1) / (capacity - 1);
}
constexpr int32_t rows_size(int32_t capacity) {
  return held_rows(capacity, block_limit(capacity)) * max_people;
}
constexpr int32_t choice_size(int32_t capacity) {
  return capacity * (block_limit(capacity) + 1) * max_people;
}
constexpr int32_t knapsack_size(int32_t capacity) {
  return (capacity + 1) * (block_limit(capacity) + 2);
}
constexpr int32_t largest(int32_t (*size)(int32_t)) {
  int32_t most = 0;
  for (int32_t capacity = 2; capacity < max_people; ++capacity) {
    most = std::max(most, size(capacity));
  }
  return most;
}

// The cheapest way to each state, by (blocks, placed), of the rows that the
// search holds, each at the level that it has reached.
int64_t rows[largest(rows_size)];
// One bit per state, by (level, blocks, placed): whether its cheapest way
// ends with a full block at its own level, or else comes from the level below.
uint64_t by_block[largest(choice_size) / 64 + 1];
// The cheapest escort trips without settlers, of levels 2 to m, whose
// (level - 1) add up to w, by (m, w).
int64_t knapsack[largest(knapsack_size)];

// The row of states with this many full blocks, by placed.  A row is held
// from the step before its first level to its last level, which is never
// more than s.rows rows at once, so they take turns in the table.
int64_t* row_of(const shortest_search& s, int32_t blocks) {
  const int32_t first = blocks % s.rows * s.people;
  return rows + first;
}

int32_t choice_at(const shortest_search& s, const search_state& at) {
  return (at.level * (s.blocks + 1) + at.blocks) * s.people + at.placed;
}

// Unsigned, since a bit is never negative: its word and place then take a
// shift and a mask.
void set_bit(int32_t bit) {
  const auto at = static_cast<uint32_t>(bit);
  by_block[at / 64] |= uint64_t{1} << (at % 64);
}

int64_t& knapsack_slot(const shortest_search& s, int32_t escorts,
                       int32_t weight) {
  return knapsack[escorts * (s.weights + 1) + weight];
}

// Whether a finish of this total at this level is better than best.  The
// steps reach the states of one level in the order of (blocks, placed), but
// a lower level's later, so of equal finishes the one at the lowest level
// is kept, and at one level the first: as a search level by level keeps.
bool improves(int64_t total, int32_t level, const search_finish& best) {
  return total < best.total || (total == best.total && level < best.last.level);
}

// An escort trip without settlers at this level: the slowest escort aboard
// crosses, and each escort aboard will come back once more.
int64_t bare_trip_price(const shortest_search& s, int32_t level) {
  return s.times[level - 1] + s.prefix[level];
}

// Closes from a state with a last block at its level, whose size fixes the
// number of escorts m: everybody neither placed nor aboard.  When the block
// is at level m it is the trip at level m that every plan needs; otherwise a
// bare level-m trip is added, whose price less the m fastest times is just
// its slowest escort.  What a state's blocks add up to never exceeds its
// number of blocks plus one, so the knapsack is only that wide.
void try_finishes(const shortest_search& s, const search_state& at,
                  int64_t paid, search_finish* best) {
  const int32_t level = at.level;
  const int32_t placed = at.placed;
  const int32_t sum = (s.capacity - 1) * at.blocks - placed + level - 1;
  const int32_t lowest =
      std::max({level, 1, s.people - placed - seats_at(s, level)});
  const int32_t highest = std::min(s.capacity, s.people - placed - 1);
  const int32_t own = level - 1 - sum;
  if (level >= lowest && level <= highest && own >= 0 &&
      knapsack_slot(s, level, own) != unreachable) {
    const int64_t total = paid - s.prefix[level] + knapsack_slot(s, level, own);
    if (improves(total, level, *best)) {
      *best = search_finish{total, at, level, false, own};
    }
  }
  if (sum > 0) return;
  for (int32_t m = std::max(lowest, level + 1); m <= highest; ++m) {
    if (knapsack_slot(s, m, -sum) == unreachable) continue;
    const int64_t total = paid + s.times[m - 1] + knapsack_slot(s, m, -sum);
    if (improves(total, level, *best)) {
      *best = search_finish{total, at, m, true, -sum};
    }
    if (sum == 0) return;  // later m only cost more
  }
}

// One row of a level: every state with this many full blocks.  The row and
// the one a full block leads to are walked as plain arrays, in two passes
// (adding a block, then finishing), which keeps the search's hottest loop
// free of index arithmetic and of tests that the row's bounds settle.
void scan_row(const shortest_search& s, int32_t level, int32_t blocks,
              search_finish* best) {
  const int32_t seats = seats_at(s, level);
  const int32_t can_finish = s.people - seats - s.capacity;
  const int32_t can_block =
      blocks < s.blocks ? s.people - 1 - std::max(level, 1) - seats : -1;
  const int32_t first = blocks * (s.capacity - level);
  const int32_t most = std::min(blocks * s.capacity, s.people - 1);
  const int64_t* row = row_of(s, blocks);
  const int32_t* slowest_left = s.times + s.people - 1;
  // The block's price: the slowest settler not yet placed, and the returns
  // its escorts will make.
  const int64_t returns = s.prefix[level];
  if (can_block >= first) {
    int64_t* next_row = row_of(s, blocks + 1) + seats;
    const int32_t next_bit =
        choice_at(s, search_state{level, blocks + 1, seats});
    const int32_t last = std::min(can_block, most);
    for (int32_t placed = first; placed <= last; ++placed) {
      const int64_t cost = row[placed];
      if (cost == unreachable) continue;
      const int64_t paid = cost + slowest_left[-placed] + returns;
      if (paid < next_row[placed]) {
        next_row[placed] = paid;
        set_bit(next_bit + placed);
      }
    }
  }
  for (int32_t placed = std::max(first, can_finish); placed <= most; ++placed) {
    const int64_t cost = row[placed];
    if (cost == unreachable) continue;
    const int64_t paid = cost + slowest_left[-placed] + returns;
    try_finishes(s, search_state{level, blocks, placed}, paid, best);
  }
}

}  // namespace

int32_t seats_at(const shortest_search& s, int32_t level) {
  return level == 0 ? s.capacity : s.capacity - level;
}

bool is_by_block(const shortest_search& s, const search_state& at) {
  const int32_t bit = choice_at(s, at);
  return (by_block[bit / 64] >> (bit % 64) & 1) != 0;
}

int64_t knapsack_at(const shortest_search& s, int32_t escorts, int32_t weight) {
  return knapsack_slot(s, escorts, weight);
}

void fill_knapsack(const shortest_search& s) {
  for (int32_t w = 0; w <= s.weights; ++w) {
    knapsack_slot(s, 1, w) = w == 0 ? 0 : unreachable;
  }
  for (int32_t m = 2; m <= s.capacity; ++m) {
    for (int32_t w = 0; w <= s.weights; ++w) {
      int64_t best = knapsack_slot(s, m - 1, w);
      if (w >= m - 1 && knapsack_slot(s, m, w - (m - 1)) != unreachable) {
        best = std::min(
            best, knapsack_slot(s, m, w - (m - 1)) + bare_trip_price(s, m));
      }
      knapsack_slot(s, m, w) = best;
    }
  }
}

// Levels rise one at a time at no cost, so a row at a level starts from
// what it held at the level below; a full block leads from a row to the
// next at the same level.  So the search goes in steps, and in step t each
// row b that has one is at level t - b, taken from the highest row down:
// each row is then scanned at a level before the row below it adds blocks
// to it at the next.  Every block so far holds between capacity - level and
// capacity settlers, which bounds where states can be.  A state can finish
// only when at most a block and a boatload of escorts are left, and it can
// add a full block only when that leaves a last block of one settler at
// least and enough people to be the escorts.
search_finish search_levels(const shortest_search& s) {
  std::fill(by_block,
            by_block + choice_at(s, search_state{s.capacity, 0, 0}) / 64 + 1,
            0);
  row_of(s, 0)[0] = 0;
  search_finish best{unreachable, search_state{0, 0, 0}, 0, false, 0};
  for (int32_t step = 0; step < s.blocks + s.capacity; ++step) {
    // The row that blocks reach first in this step, from level 0.
    const int32_t next = step + 1;
    if (next <= s.blocks) {
      const int32_t most = std::min(next * s.capacity, s.people - 1);
      int64_t* row = row_of(s, next);
      for (int32_t placed = next; placed <= most; ++placed) {
        row[placed] = unreachable;
      }
    }
    // The rows with no state left at their level are the highest ones.
    const int32_t lowest = std::max(0, step - s.capacity + 1);
    int32_t blocks = std::min(step, s.blocks);
    while (blocks >= lowest &&
           blocks * (s.capacity - (step - blocks)) >= s.people) {
      --blocks;
    }
    for (; blocks >= lowest; --blocks) {
      scan_row(s, step - blocks, blocks, &best);
    }
  }
  return best;
}
