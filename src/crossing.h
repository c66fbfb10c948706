// The model of one river crossing: the ordered crossing times, the record of
// who is across and what the trips have cost, and the two ways of moving
// people during one cycle of trips.  Both cycles are deterministic, so
// running the same cycles from the same state always yields the same trips.

#ifndef RIVER_CROSSING_CROSSING_H_
#define RIVER_CROSSING_CROSSING_H_

#include <cstdint>

// The size of every per-person table.
constexpr int32_t max_people = 50;

// Who is across and what the trips so far have cost.  People are known by
// their rank in the ascending order of times (0 is the fastest).
struct crossing_state {
  int32_t far_side[max_people];  // 1 when that rank is across, else 0
  int32_t across_count;
  // 64 bits so that no plan of max_people int32 times can overflow it.
  int64_t total_time;
};

// The two ways of moving people during one cycle.
enum class plan_kind : int32_t { escort = 1, shuttle = 2 };

// Receives the trip events of a cycle, in the order in which they happen.
// Each event is ignored unless a sink says otherwise; none is pure virtual,
// since that placeholder lives in the C++ runtime.
class move_sink {
 public:
  // A forward trip begins; nobody has boarded it yet.
  virtual void trip_begins() {}
  // The person of this rank boards the current forward trip.
  virtual void person_boards(int32_t /*rank*/) {}
  // The person of this rank brings the boat back.
  virtual void person_returns(int32_t /*rank*/) {}

 protected:
  ~move_sink() = default;
};

// A sink that ignores every event, for pricing cycles without output.
class silent_sink final : public move_sink {};

// Returns a state with nobody across and nothing spent.
crossing_state fresh_state();

// Sorts times[0, people) ascending by selection, and places[0, people) along
// with them, so that places[rank] still says where that time came from.
// REQUIRES: 0 <= people <= max_people.
void sort_times(int32_t* times, int32_t people, int32_t* places);

// Applies one escort cycle: up to capacity trips on which the fastest person
// takes the slowest ones across and comes back alone, unless the trip
// finishes the crossing.
// REQUIRES: times ascending; 1 <= capacity <= people <= max_people; the near
// side holds exactly the fastest ranks and at least one person.
void run_escort_cycle(crossing_state* state, const int32_t* times,
                      int32_t people, int32_t capacity, move_sink* sink);

// Applies one shuttle cycle: the fast group (ranks below capacity) crosses,
// then its members return one at a time, and between two returns the slowest
// people still on the near side cross together.
// REQUIRES: as for run_escort_cycle.
void run_shuttle_cycle(crossing_state* state, const int32_t* times,
                       int32_t people, int32_t capacity, move_sink* sink);

#endif  // RIVER_CROSSING_CROSSING_H_
