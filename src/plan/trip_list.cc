#include "plan/trip_list.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Stops the program where the bounds that size the list have failed: the
// program has no exceptions, and a cut plan must not pass for a whole one.
void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

trip_recorder::trip_recorder(trip_list* list, const crossing_group& group)
    : list_(list), group_(group) {
  list_->length = 0;
  list_->named = 0;
}

void trip_recorder::add_trip(trip_way way) {
  require(list_->length < max_trips);
  list_->trips[list_->length++] = trip{way, list_->named, 0, INT32_MIN};
}

void trip_recorder::add_name(int32_t rank) {
  require(list_->length > 0 && list_->named < max_names);
  list_->names[list_->named++] = group_.places[rank];
  trip& t = list_->trips[list_->length - 1];
  ++t.count;
  if (group_.times[rank] > t.duration) t.duration = group_.times[rank];
}

void trip_recorder::trip_begins() { add_trip(trip_way::go); }

void trip_recorder::person_boards(int32_t rank) { add_name(rank); }

void trip_recorder::person_returns(int32_t rank) {
  add_trip(trip_way::back);
  add_name(rank);
}
