// The group that crosses: its size, its boat and its times, as given and in
// ascending order, and the people's names if they were given.  People are
// known by their place in the group as given, and inside the planners by
// their rank in the ascending order of times; the planners never look at a
// name.

#ifndef RIVER_CROSSING_PLAN_GROUP_H_
#define RIVER_CROSSING_PLAN_GROUP_H_

#include <cstdint>
#include <cstdlib>

// The size of every per-person table: the largest group on the command line
// or on a line of a batch.  Each planner works only on as much of its tables
// as the group at hand needs, so a small group costs what it did in small
// tables.
constexpr int32_t max_people = 1000;

// A person's name: length bytes of UTF-8 at text, which the group does not
// own; whoever read the group keeps them.
struct person_name {
  const char* text;
  int32_t length;
};

// The group as given, and in ascending order of times.
struct crossing_group {
  int32_t people;
  int32_t capacity;                 // as given, even above people
  int32_t given[max_people];        // the times in the order given
  int32_t times[max_people];        // the same times, ascending
  int32_t places[max_people];       // places[rank]: where times[rank] was given
  bool named;                       // everybody has a name, else nobody has
  person_name name_of[max_people];  // by place, where named
};

// Sorts the given times into times and notes their places.
// REQUIRES: 1 <= group->people <= max_people; given[0, people) set.
void order_group(crossing_group* group);

// Sorts times[0, people) ascending, and places[0, people) along with them,
// so that places[rank] still says where that time came from.  Equal times
// end in the order that a selection sort which swaps gives them, as they
// always have: the earliest smallest time goes to the front, and the time
// there goes to where it was.  O(n log n) for any times.
// REQUIRES: 0 <= people <= max_people.
void sort_times(int32_t* times, int32_t people, int32_t* places);

// Stops the program unless holds: every table of a plan is sized by a bound
// proven where it is declared, and this is the one check that the bound
// held.  The program has no exceptions, and a cut plan must not pass for a
// whole one.  Inline, since it guards every entry of a plan's tables.
inline void require_bound(bool holds) {
  if (!holds) std::abort();
}

#endif  // RIVER_CROSSING_PLAN_GROUP_H_
