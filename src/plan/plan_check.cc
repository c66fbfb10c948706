/*
 * Replays a plan against a count of people per kind, all held in one plan_check. A caller starts
 * with begin_plan_check, then for each trip calls begin_trip, board for each person and end_trip,
 * and closes with end_plan or end_plan_with_total. Boarding only notes who is on the trip;
 * end_trip alone moves people and the boat and adds to the total, so a refused trip leaves the
 * banks as they were. end_trip does not know of a fault that begin_trip returned, so the caller
 * has to act on that one itself.
 */
#include "plan/plan_check.h"

#include <cstdint>
#include <cstring>

namespace {

// Whether name a sorts before name b, byte by byte as unsigned bytes.
bool name_before(const person_name& a, const char* b, int32_t b_length) {
  const int32_t shorter = a.length < b_length ? a.length : b_length;
  const int order = std::memcmp(a.text, b, static_cast<size_t>(shorter));
  // Where one name begins the other, the shorter sorts first: Ann before Anna.
  return order != 0 ? order < 0 : a.length < b_length;
}

const person_name& name_at_rank(const plan_check& check, int32_t rank) {
  const crossing_group& group = *check.group;
  return group.name_of[group.places[rank]];
}

// Sorts the ranks by name, by insertion: a group is read once, and its
// names are few enough for that.
void sort_names(plan_check* check) {
  const int32_t people = check->group->people;
  for (int32_t rank = 0; rank < people; ++rank) {
    const person_name& name = name_at_rank(*check, rank);
    // The ranks already in by_name are sorted, and larger names shift up until this one fits.
    // Names Cy, Al, Bo at ranks 0, 1, 2 give 0, then 1 0, then 1 2 0.
    int32_t at = rank;
    for (; at > 0; --at) {
      const person_name& before = name_at_rank(*check, check->by_name[at - 1]);
      if (!name_before(name, before.text, before.length)) break;
      check->by_name[at] = check->by_name[at - 1];
    }
    check->by_name[at] = rank;
  }
}

// A new kind at each rank where the group has names, else at each rank
// whose time differs from the one before.
void make_kinds(plan_check* check) {
  const crossing_group& group = *check->group;
  check->kinds = 0;
  for (int32_t rank = 0; rank < group.people; ++rank) {
    // Equal times stand side by side because the group is ordered, so comparing neighbours is
    // enough. Times 1 1 5 without names make two kinds, with first ranks 0 and 2 and sizes 2 and
    // 1. The test for rank 0 also keeps times[-1] from being read.
    if (group.named || rank == 0 ||
        group.times[rank] != group.times[rank - 1]) {
      check->first_rank[check->kinds] = rank;
      check->size[check->kinds] = 0;
      check->far[check->kinds] = 0;
      check->aboard[check->kinds] = 0;
      ++check->kinds;
    }
    check->kind_of[rank] = check->kinds - 1;
    ++check->size[check->kinds - 1];
    check->rank_of[group.places[rank]] = rank;
  }
}

int32_t find_named(const plan_check& check, const char* word, int32_t length) {
  // Names before low sort before the word and those from high on do not, so low ends at the first
  // name that is not before it.
  int32_t low = 0;
  int32_t high = check.group->people;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (name_before(name_at_rank(check, check.by_name[middle]), word, length)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == check.group->people) return -1;
  const person_name& found = name_at_rank(check, check.by_name[low]);
  // The search may stop at a later name than the word, so it still has to be compared. Equal
  // lengths come first, which keeps memcmp within both.
  if (found.length != length ||
      std::memcmp(found.text, word, static_cast<size_t>(length)) != 0) {
    return -1;
  }
  return check.kind_of[check.by_name[low]];
}

// A time in decimal digits alone, leading zeros and all; -1 for any other
// word, or one past the largest time.
int64_t time_of_word(const char* word, int32_t length) {
  // Without this test an empty word would read as the time 0.
  if (length == 0) return -1;
  int64_t value = 0;
  for (int32_t k = 0; k < length; ++k) {
    if (word[k] < '0' || word[k] > '9') return -1;
    value = value * 10 + (word[k] - '0');
    // Tested after each digit, so that value cannot overflow 64 bits however long the word is.
    if (value > INT32_MAX) return -1;
  }
  return value;
}

int32_t find_timed(const plan_check& check, const char* word, int32_t length) {
  const int64_t time = time_of_word(word, length);
  if (time < 0) return -1;
  // Searches kinds, not ranks: their first ranks have strictly rising times, so at most one kind
  // matches.
  int32_t low = 0;
  int32_t high = check.kinds;
  const int32_t* times = check.group->times;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (times[check.first_rank[middle]] < time) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == check.kinds || times[check.first_rank[low]] != time) return -1;
  return low;
}

// The rank that the next of kind to board stands for: those on the far bank
// are the kind's first ranks, so a go takes the next after them and a
// return the last of them.
int32_t boarding_rank(const plan_check& check, int32_t kind) {
  // With first rank 3 and two of the kind across, a go takes rank 5 and then 6, a return rank 4
  // and then 3.
  const int32_t first = check.first_rank[kind];
  return check.way == trip_way::go
             ? first + check.far[kind] + check.aboard[kind]
             : first + check.far[kind] - 1 - check.aboard[kind];
}

// Puts the trip just ended into the record, by place, unless it is full.
void record_trip(plan_check* check) {
  trip_list* list = check->record;
  if (list == nullptr || check->record_full) return;
  const int32_t count = static_cast<int32_t>(check->on_trip);
  if (list->length == max_trips || list->named > max_names - count) {
    // Once one trip does not fit, later ones are left out too, even shorter ones, so the record is
    // an unbroken beginning of the plan.
    check->record_full = true;
    return;
  }
  list->trips[list->length++] =
      trip{check->way, list->named, count, check->duration};
  // far still holds the counts from before the trip, so these are the ranks that boarding_rank
  // gave. People of one kind are written together, even if others boarded between them.
  for (int32_t k = 0; k < check->boarded_kinds; ++k) {
    const int32_t kind = check->boarded[k];
    for (int32_t j = 0; j < check->aboard[kind]; ++j) {
      const int32_t first = check->first_rank[kind];
      const int32_t rank = check->way == trip_way::go
                               ? first + check->far[kind] + j
                               : first + check->far[kind] - 1 - j;
      list->names[list->named++] = check->group->places[rank];
    }
  }
}

}  // namespace

void begin_plan_check(plan_check* check, const crossing_group& group,
                      trip_list* record) {
  check->group = &group;
  // This also zeroes far and aboard, which puts everybody on the start bank.
  make_kinds(check);
  if (group.named) sort_names(check);
  check->boarded_kinds = 0;
  check->across = 0;
  check->boat_far = false;
  check->trips = 0;
  check->total = 0;
  check->way = trip_way::go;
  check->on_trip = 0;
  check->duration = 0;
  check->stranger_seen = false;
  check->misplaced_seen = false;
  check->why_misplaced = misplaced::on_far_bank;
  check->record = record;
  check->record_full = false;
  if (record != nullptr) {
    record->length = 0;
    record->named = 0;
  }
}

int32_t find_kind(const plan_check& check, const char* word, int32_t length) {
  return check.group->named ? find_named(check, word, length)
                            : find_timed(check, word, length);
}

plan_fault begin_trip(plan_check* check, trip_way way) {
  ++check->trips;
  check->way = way;
  check->on_trip = 0;
  check->duration = 0;
  check->boarded_kinds = 0;
  check->stranger_seen = false;
  check->misplaced_seen = false;
  if (check->across == check->group->people) {
    return plan_fault::after_all_across;
  }
  // Such a trip would also fail the next test, so this one must come first to give the more exact
  // fault.
  if (check->trips == 1 && way == trip_way::back) {
    return plan_fault::starts_with_return;
  }
  if (check->boat_far != (way == trip_way::back)) return plan_fault::same_way;
  return plan_fault::none;
}

// Nobody is taken from a bank once the trip holds more than the boat does,
// since that trip is refused whatever else it holds.
boarding board(plan_check* check, int32_t kind) {
  ++check->on_trip;
  if (kind < 0) {
    check->stranger_seen = true;
    return boarding::stranger;
  }
  const bool going = check->way == trip_way::go;
  const int32_t on_bank =
      going ? check->size[kind] - check->far[kind] : check->far[kind];
  if (check->aboard[kind] < on_bank) {
    if (check->on_trip <= check->group->capacity) {
      // A kind is listed at its first boarder only; if it were listed twice, record_trip would
      // write its people twice.
      if (check->aboard[kind] == 0) {
        check->boarded[check->boarded_kinds++] = kind;
      }
      // Taken before aboard goes up, since boarding_rank counts those already aboard.
      const int32_t rank = boarding_rank(*check, kind);
      ++check->aboard[kind];
      const int32_t time = check->group->times[rank];
      if (time > check->duration) check->duration = time;
    }
    return boarding::aboard;
  }
  if (!check->misplaced_seen) {
    check->misplaced_seen = true;
    // If the whole kind is on the boat's bank, all of it must be aboard already; otherwise the
    // rest are across the river. With three of a kind and one across, a third boarder on a go gets
    // on_far_bank.
    const bool none_across_river = on_bank == check->size[kind];
    check->why_misplaced = none_across_river ? misplaced::aboard_already
                           : going           ? misplaced::on_far_bank
                                             : misplaced::on_start_bank;
  }
  return boarding::misplaced;
}

plan_fault end_trip(plan_check* check) {
  plan_fault fault = plan_fault::none;
  if (check->on_trip == 0) {
    fault = plan_fault::nobody_aboard;
  } else if (check->on_trip > check->group->capacity) {
    fault = plan_fault::too_many;
  } else if (check->stranger_seen) {
    fault = plan_fault::not_in_group;
  } else if (check->misplaced_seen) {
    fault = plan_fault::not_on_bank;
  }
  // Must come before the counts move, because record_trip works out the ranks from far.
  if (fault == plan_fault::none) record_trip(check);
  const bool going = check->way == trip_way::go;
  for (int32_t k = 0; k < check->boarded_kinds; ++k) {
    const int32_t kind = check->boarded[k];
    if (fault == plan_fault::none) {
      const int32_t moved = check->aboard[kind];
      check->far[kind] += going ? moved : -moved;
      check->across += going ? moved : -moved;
    }
    // Cleared after a refused trip too: begin_trip empties the list of kinds but not these counts,
    // and the next trip would find people already aboard.
    check->aboard[kind] = 0;
  }
  check->boarded_kinds = 0;
  if (fault != plan_fault::none) return fault;
  check->boat_far = going;
  // A plan from elsewhere may have any number of trips, so the total stops at INT64_MAX instead of
  // overflowing.
  check->total = check->total > INT64_MAX - check->duration
                     ? INT64_MAX
                     : check->total + check->duration;
  return plan_fault::none;
}

plan_fault end_plan(const plan_check& check) {
  return check.across < check.group->people ? plan_fault::left_behind
                                            : plan_fault::none;
}

plan_fault end_plan_with_total(const plan_check& check, int64_t stated) {
  const plan_fault fault = end_plan(check);
  if (fault != plan_fault::none) return fault;
  return stated == check.total ? plan_fault::none : plan_fault::wrong_total;
}

bool on_start_bank(const plan_check& check, int32_t place) {
  const int32_t rank = check.rank_of[place];
  const int32_t kind = check.kind_of[rank];
  // With first rank 4 and two across, ranks 4 and 5 are over and rank 6 is not, as 6 - 4 >= 2.
  // People on a trip not yet ended still count on the bank they are leaving.
  return rank - check.first_rank[kind] >= check.far[kind];
}
