// A whole plan as a list of trips, each with its way across and who is
// aboard, by their place in the group as it was given.  Both planners lay
// their plans out in one, and every format is written from it.

#ifndef RIVER_CROSSING_PLAN_TRIP_LIST_H_
#define RIVER_CROSSING_PLAN_TRIP_LIST_H_

#include <cstdint>

#include "plan/group.h"
#include "plan/move_sink.h"

// The most forward trips of either plan.  Every forward trip but the last
// carries at least two people, since one that carries fewer has emptied the
// near side.  People come back as often as the boat does, so a plan with f
// forward trips makes people + f - 1 boardings, and so at least
// 2 (f - 1) + 1 <= people + f - 1, which is f <= people.
constexpr int32_t max_forward_trips = max_people;
// Forward trips with the returns between them.
constexpr int32_t max_trips = 2 * max_forward_trips - 1;
// Every boarding and every return names one person.
constexpr int32_t max_names = max_people + 2 * (max_forward_trips - 1);

enum class trip_way { go, back };

struct trip {
  trip_way way;
  int32_t first;     // the first of this trip's names in trip_list::names
  int32_t count;     // how many are aboard
  int32_t duration;  // how long it takes: the slowest aboard
};

struct trip_list {
  trip trips[max_trips];
  int32_t names[max_names];  // places in the group, trip after trip
  int32_t length;            // trips used
  int32_t named;             // names used
};

// Puts the events of a plan into a list, naming each person by place.  By
// the bounds above every plan of max_people fits; one that did not would
// stop the program, never be printed cut short as a success.  Its events
// are written here, so that a planner that knows it has a recorder calls
// them directly, with nothing in between.
class trip_recorder final : public move_sink {
 public:
  // REQUIRES: list and group outlive this recorder.
  trip_recorder(trip_list* list, const crossing_group& group)
      : list_(list), group_(group) {
    list_->length = 0;
    list_->named = 0;
  }
  void trip_begins() override { add_trip(trip_way::go); }
  void person_boards(int32_t rank) override { add_name(rank); }
  void person_returns(int32_t rank) override {
    add_trip(trip_way::back);
    add_name(rank);
  }

 private:
  void add_trip(trip_way way) {
    require_bound(list_->length < max_trips);
    list_->trips[list_->length++] = trip{way, list_->named, 0, INT32_MIN};
  }
  // Names the person of this rank on the latest trip, which takes as long
  // as its slowest.
  void add_name(int32_t rank) {
    require_bound(list_->length > 0 && list_->named < max_names);
    list_->names[list_->named++] = group_.places[rank];
    trip& t = list_->trips[list_->length - 1];
    ++t.count;
    if (group_.times[rank] > t.duration) t.duration = group_.times[rank];
  }

  trip_list* list_;
  const crossing_group& group_;
};

// How long trip i takes: the slowest aboard, as the recorder noted it.
// REQUIRES: 0 <= i < list.length.
inline int32_t trip_duration(const trip_list& list, int32_t i) {
  return list.trips[i].duration;
}

#endif  // RIVER_CROSSING_PLAN_TRIP_LIST_H_
