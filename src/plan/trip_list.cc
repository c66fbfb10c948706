#include "plan/trip_list.h"

#include <cstdint>

trip_recorder::trip_recorder(trip_list* list, const crossing_group& group)
    : list_(list), group_(group) {
  list_->length = 0;
  list_->named = 0;
}

void trip_recorder::add_trip(trip_way way) {
  require_bound(list_->length < max_trips);
  list_->trips[list_->length++] = trip{way, list_->named, 0};
}

void trip_recorder::add_name(int32_t rank) {
  require_bound(list_->length > 0 && list_->named < max_names);
  list_->names[list_->named++] = group_.places[rank];
  ++list_->trips[list_->length - 1].count;
}

void trip_recorder::trip_begins() { add_trip(trip_way::go); }

void trip_recorder::person_boards(int32_t rank) { add_name(rank); }

void trip_recorder::person_returns(int32_t rank) {
  add_trip(trip_way::back);
  add_name(rank);
}

int32_t trip_duration(const trip_list& list, int32_t i,
                      const crossing_group& group) {
  const trip& t = list.trips[i];
  int32_t slowest = INT32_MIN;
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    const int32_t time = group.given[list.names[k]];
    if (time > slowest) slowest = time;
  }
  return slowest;
}
