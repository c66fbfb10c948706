#include "optimal_planner.h"

#include <algorithm>

// A plan names how many escorts there are (m) and gives every forward trip a
// level: level k >= 1 carries escorts 0 to k - 1 and up to capacity - k
// settlers; level 0 is a pure trip of up to capacity settlers.  Escort i
// returns once less than it crosses, so the returns cost the escorts' times
// summed over the trips' levels, less the first m times once.  Counting the
// returns two ways shows that the trips' (level - 1), a pure trip counting
// -1, add up to m - 1; and some trip must be at level m.
//
// The search places settlers from the slowest down, in full blocks whose
// levels never fall, then closes with a last block of any size.  A state is
// (level, full blocks so far, settlers placed).  Every full block adds
// capacity - 1 to settlers placed plus the running sum of (level - 1), which
// is why that sum needs no index of its own.  Escort trips without settlers
// make up the rest of the sum; they are an unbounded knapsack.

namespace {

constexpr int64_t unreachable = INT64_MAX;

// A boat that holds everybody makes one trip, so the search sees capacities
// from 2 to max_people - 1.
constexpr int32_t block_limit(int32_t capacity) {
  return (max_people - 1) / (capacity - 1);
}
constexpr int32_t layer_size(int32_t capacity) {
  return (block_limit(capacity) + 1) * max_people;
}
constexpr int32_t choice_size(int32_t capacity) {
  return capacity * layer_size(capacity);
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

// The cheapest way to each state of the current level, by (blocks, placed).
int64_t layer[largest(layer_size)];
// One bit per state, by (level, blocks, placed): whether its cheapest way
// ends with a full block at its own level, or else comes from the level below.
uint64_t by_block[largest(choice_size) / 64 + 1];
// The cheapest escort trips without settlers, of levels 2 to m, whose
// (level - 1) add up to w, by (m, w).
int64_t knapsack[largest(knapsack_size)];

struct search {
  const int32_t* times;
  int32_t people;
  int32_t capacity;
  int32_t blocks;                  // the most full blocks before the last one
  int32_t weights;                 // the largest sum the knapsack is asked for
  int64_t prefix[max_people + 1];  // prefix[k]: the k fastest times summed
};

// A state of the search.
struct state {
  int32_t level;
  int32_t blocks;  // full blocks so far
  int32_t placed;  // settlers placed so far
};

// The best way found to finish, with what is needed to trace it back.
struct finish {
  int64_t total;
  state last;  // the state that the last block closes
  int32_t escorts;
  bool bare_top;   // a level-m trip without settlers is needed
  int32_t weight;  // what the other trips without settlers add up to
};

int32_t seats_at(const search& s, int32_t level) {
  return level == 0 ? s.capacity : s.capacity - level;
}

int32_t layer_at(const search& s, int32_t blocks, int32_t placed) {
  return blocks * s.people + placed;
}

int32_t choice_at(const search& s, const state& at) {
  return at.level * (s.blocks + 1) * s.people +
         layer_at(s, at.blocks, at.placed);
}

void set_by_block(const search& s, const state& at) {
  const int32_t bit = choice_at(s, at);
  by_block[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool is_by_block(const search& s, const state& at) {
  const int32_t bit = choice_at(s, at);
  return (by_block[bit / 64] >> (bit % 64) & 1) != 0;
}

int64_t& knapsack_at(const search& s, int32_t escorts, int32_t weight) {
  return knapsack[escorts * (s.weights + 1) + weight];
}

// An escort trip without settlers at this level: the slowest escort aboard
// crosses, and each escort aboard will come back once more.
int64_t bare_trip_price(const search& s, int32_t level) {
  return s.times[level - 1] + s.prefix[level];
}

void fill_knapsack(const search& s) {
  for (int32_t w = 0; w <= s.weights; ++w) {
    knapsack_at(s, 1, w) = w == 0 ? 0 : unreachable;
  }
  for (int32_t m = 2; m <= s.capacity; ++m) {
    for (int32_t w = 0; w <= s.weights; ++w) {
      int64_t best = knapsack_at(s, m - 1, w);
      if (w >= m - 1 && knapsack_at(s, m, w - (m - 1)) != unreachable) {
        best = std::min(best,
                        knapsack_at(s, m, w - (m - 1)) + bare_trip_price(s, m));
      }
      knapsack_at(s, m, w) = best;
    }
  }
}

// Closes from a state with a last block at its level, whose size fixes the
// number of escorts m: everybody neither placed nor aboard.  When the block
// is at level m it is the trip at level m that every plan needs; otherwise a
// bare level-m trip is added, whose price less the m fastest times is just
// its slowest escort.  What a state's blocks add up to never exceeds its
// number of blocks plus one, so the knapsack is only that wide.
void try_finishes(const search& s, const state& at, int64_t paid,
                  finish* best) {
  const int32_t level = at.level;
  const int32_t placed = at.placed;
  const int32_t sum = (s.capacity - 1) * at.blocks - placed + level - 1;
  const int32_t lowest =
      std::max({level, 1, s.people - placed - seats_at(s, level)});
  const int32_t highest = std::min(s.capacity, s.people - placed - 1);
  const int32_t own = level - 1 - sum;
  if (level >= lowest && level <= highest && own >= 0 &&
      knapsack_at(s, level, own) != unreachable) {
    const int64_t total = paid - s.prefix[level] + knapsack_at(s, level, own);
    if (total < best->total) {
      *best = finish{total, at, level, false, own};
    }
  }
  if (sum > 0) return;
  for (int32_t m = std::max(lowest, level + 1); m <= highest; ++m) {
    if (knapsack_at(s, m, -sum) == unreachable) continue;
    const int64_t total = paid + s.times[m - 1] + knapsack_at(s, m, -sum);
    if (total < best->total) {
      *best = finish{total, at, m, true, -sum};
    }
    if (sum == 0) return;  // later m only cost more
  }
}

void try_block(const search& s, const state& at, int64_t paid) {
  const state next{at.level, at.blocks + 1, at.placed + seats_at(s, at.level)};
  int64_t& slot = layer[layer_at(s, next.blocks, next.placed)];
  if (paid < slot) {
    slot = paid;
    set_by_block(s, next);
  }
}

// Levels rise one at a time at no cost, so each level starts from the
// layer that the level below left.  Every block so far holds between
// capacity - level and capacity settlers, which bounds where states can be.
// A state can finish only when at most a block and a boatload of escorts are
// left, and it can add a full block only when that leaves a last block of
// one settler at least and enough people to be the escorts.
finish search_levels(const search& s) {
  for (int32_t blocks = 0; blocks <= s.blocks; ++blocks) {
    const int32_t most = std::min(blocks * s.capacity, s.people - 1);
    for (int32_t placed = blocks; placed <= most; ++placed) {
      layer[layer_at(s, blocks, placed)] = unreachable;
    }
  }
  std::fill(by_block, by_block + choice_at(s, state{s.capacity, 0, 0}) / 64 + 1,
            0);
  layer[layer_at(s, 0, 0)] = 0;
  finish best{unreachable, state{0, 0, 0}, 0, false, 0};
  for (int32_t level = 0; level < s.capacity; ++level) {
    const int32_t least = s.capacity - level;
    const int32_t seats = seats_at(s, level);
    const int32_t can_finish = s.people - seats - s.capacity;
    const int32_t can_block = s.people - 1 - std::max(level, 1) - seats;
    for (int32_t blocks = 0; blocks <= s.blocks && blocks * least < s.people;
         ++blocks) {
      const int32_t most = std::min(blocks * s.capacity, s.people - 1);
      for (int32_t placed = blocks * least; placed <= most; ++placed) {
        const int64_t cost = layer[layer_at(s, blocks, placed)];
        if (cost == unreachable) continue;
        // The block's price: the slowest settler not yet placed, and the
        // returns its escorts will make.
        const int64_t paid =
            cost + s.times[s.people - 1 - placed] + s.prefix[level];
        const state at{level, blocks, placed};
        if (placed >= can_finish) try_finishes(s, at, paid, &best);
        if (placed <= can_block && blocks < s.blocks) try_block(s, at, paid);
      }
    }
  }
  return best;
}

// A block of settlers and the level of the trip that carries it; a trip
// without settlers has count 0.
struct block {
  int32_t level;
  int32_t slowest;
  int32_t count;
};

struct block_list {
  block entries[max_people];
  int32_t length;
};

void add_block(block_list* list, block b) {
  if (list->length < max_people) list->entries[list->length++] = b;
}

// Walks back from the finish to the first block, so the blocks come out
// from the last (fastest settlers, highest level) to the first.  At level 0
// every state with blocks came by one, so the walk never goes below it.
void trace_blocks(const search& s, const finish& end, block_list* settled) {
  state at = end.last;
  add_block(settled, block{at.level, s.people - 1 - at.placed,
                           s.people - at.placed - end.escorts});
  while (at.blocks > 0 && at.level >= 0) {
    if (is_by_block(s, at)) {
      at.placed -= seats_at(s, at.level);
      --at.blocks;
      add_block(settled, block{at.level, s.people - 1 - at.placed,
                               seats_at(s, at.level)});
    } else {
      --at.level;
    }
  }
}

// The knapsack's trips, from the highest level down.
void trace_knapsack(const search& s, const finish& end, block_list* bare) {
  int32_t w = end.weight;
  const int32_t m = end.escorts;
  if (end.bare_top) add_block(bare, block{m, 0, 0});
  for (int32_t level = m; w > 0 && level >= 2;) {
    if (knapsack_at(s, level, w) == knapsack_at(s, level - 1, w)) {
      --level;
    } else {
      add_block(bare, block{level, 0, 0});
      w -= level - 1;
    }
  }
}

void add_trip(trip_table* table, int32_t escorts, const block& b,
              int32_t returner) {
  if (table->length == max_people) return;
  table->trips[table->length++] =
      planned_trip{escorts, b.slowest, b.count, returner};
}

// The escort trips go from the highest level down.  Between two of them,
// rank 0 brings the boat back, and a trip at level k is preceded by k - 1
// pure trips, after which ranks 1 to k - 1 return in turn; this is exactly
// how many pure trips the plan has.
void lay_out(const block_list& settled, const block_list& bare,
             trip_table* table) {
  int32_t next_settled = 0;
  int32_t next_bare = 0;
  int32_t next_pure = settled.length - 1;  // pure blocks come last
  table->length = 0;
  for (bool first = true;; first = false) {
    const bool from_settled =
        next_settled < settled.length &&
        settled.entries[next_settled].level > 0 &&
        (next_bare == bare.length ||
         settled.entries[next_settled].level >= bare.entries[next_bare].level);
    if (!from_settled && next_bare == bare.length) break;
    const block trip = from_settled ? settled.entries[next_settled++]
                                    : bare.entries[next_bare++];
    if (!first) {
      table->trips[table->length - 1].returner = 0;
      for (int32_t rank = 1; rank < trip.level && next_pure >= 0; ++rank) {
        add_trip(table, 0, settled.entries[next_pure--], rank);
      }
    }
    add_trip(table, trip.level, trip, -1);
  }
}

}  // namespace

int64_t plan_shortest(const int32_t* times, int32_t people, int32_t capacity,
                      trip_table* table) {
  if (capacity >= people) {
    table->length = 1;
    table->trips[0] = planned_trip{1, people - 1, people - 1, -1};
    return times[people - 1];
  }
  search s{times, people, capacity, 0, 0, {}};
  s.blocks = (people - 1) / (capacity - 1);
  s.weights = s.blocks + 1;
  for (int32_t k = 0; k < people; ++k) s.prefix[k + 1] = s.prefix[k] + times[k];
  fill_knapsack(s);
  const finish end = search_levels(s);
  block_list settled{};
  block_list bare{};
  settled.length = 0;
  bare.length = 0;
  trace_blocks(s, end, &settled);
  trace_knapsack(s, end, &bare);
  lay_out(settled, bare, table);
  return end.total;
}

void play_trips(const trip_table& table, const int32_t* times,
                move_sink* sink) {
  for (int32_t i = 0; i < table.length; ++i) {
    const planned_trip& trip = table.trips[i];
    sink->trip_begins();
    for (int32_t rank = 0; rank < trip.escorts; ++rank) {
      sink->person_boards(times[rank]);
    }
    for (int32_t k = 0; k < trip.settlers; ++k) {
      sink->person_boards(times[trip.slowest - k]);
    }
    if (trip.returner >= 0) sink->person_returns(times[trip.returner]);
  }
}
