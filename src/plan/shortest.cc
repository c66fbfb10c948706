#include "plan/shortest.h"

#include "plan/shortest_search.h"

namespace {

// A block of settlers and the level of the trip that carries it; a trip
// without settlers has count 0.
struct block {
  int32_t level;
  int32_t slowest;
  int32_t count;
};

// Each block rides a forward trip of its own, so a plan has no more blocks
// than a trip_table has trips.
struct block_list {
  block entries[max_people];
  int32_t length;
};

void add_block(block_list* list, block b) {
  require_bound(list->length < max_people);
  list->entries[list->length++] = b;
}

// Walks back from the finish to the first block, so the blocks come out
// from the last (fastest settlers, highest level) to the first.  At level 0
// every state with blocks came by one, so the walk never goes below it.
void trace_blocks(const shortest_search& s, const search_finish& end,
                  block_list* settled) {
  search_state at = end.last;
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
void trace_knapsack(const shortest_search& s, const search_finish& end,
                    block_list* bare) {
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
  require_bound(table->length < max_people);
  table->trips[table->length++] =
      planned_trip{escorts, b.slowest, b.count, returner};
}

// The escort trips go from the highest level down.  Between two of them,
// rank 0 brings the boat back, and a trip at level k is preceded by k - 1
// pure trips, after which ranks 1 to k - 1 return in turn; this is exactly
// how many pure trips the plan has.
void lay_out_blocks(const block_list& settled, const block_list& bare,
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
  // Only the group's part of each table is set: the rest is never read.
  shortest_search s;
  s.times = times;
  s.people = people;
  s.capacity = capacity;
  s.blocks = (people - 1) / (capacity - 1);
  s.rows = held_rows(capacity, s.blocks);
  s.weights = s.blocks + 1;
  s.prefix[0] = 0;
  for (int32_t k = 0; k < people; ++k) s.prefix[k + 1] = s.prefix[k] + times[k];
  fill_knapsack(s);
  const search_finish end = search_levels(s);
  block_list settled;
  block_list bare;
  settled.length = 0;
  bare.length = 0;
  trace_blocks(s, end, &settled);
  trace_knapsack(s, end, &bare);
  lay_out_blocks(settled, bare, table);
  return end.total;
}

void play_trips(const trip_table& table, trip_recorder* recorder) {
  for (int32_t i = 0; i < table.length; ++i) {
    const planned_trip& trip = table.trips[i];
    recorder->trip_begins();
    for (int32_t rank = 0; rank < trip.escorts; ++rank) {
      recorder->person_boards(rank);
    }
    for (int32_t k = 0; k < trip.settlers; ++k) {
      recorder->person_boards(trip.slowest - k);
    }
    if (trip.returner >= 0) recorder->person_returns(trip.returner);
  }
}
