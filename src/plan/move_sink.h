// The trip events that a plan reports while it moves people, so that the
// same moves can be priced in silence or laid out as a list of trips.

#ifndef RIVER_CROSSING_PLAN_MOVE_SINK_H_
#define RIVER_CROSSING_PLAN_MOVE_SINK_H_

#include <cstdint>

// Receives the trip events of a plan, in the order in which they happen.
// Each event is ignored unless a sink says otherwise.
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

#endif  // RIVER_CROSSING_PLAN_MOVE_SINK_H_
