#include "app/group_rules.h"

#include <cstdint>

namespace {

// The range of each value.  With a negative time, every extra round trip of
// that person would make the crossing shorter, so a shortest one needs
// times that are not negative.
value_range range_of(asked_value value, plan_mode mode, int32_t most_people) {
  switch (value) {
    case asked_value::people:
      return value_range{1, most_people};
    case asked_value::capacity:
      return value_range{2, INT32_MAX};
    case asked_value::time:
      break;
  }
  return value_range{mode == plan_mode::shortest ? 0 : INT32_MIN, INT32_MAX};
}

// The walk through one group, and the refusal that ended it, if one did.
struct walk {
  number_source* source;
  plan_mode mode;
  int32_t most_people;
  crossing_group* group;
  refusal refused;
};

// Notes the refusal of value; returns false, so that the walk can stop.
bool refuse(walk* w, refusal_kind kind, asked_value value, int32_t index,
            int error) {
  w->refused = refusal{kind,
                       value,
                       index,
                       w->group->people,
                       range_of(value, w->mode, w->most_people),
                       error};
  return false;
}

refusal_kind kind_of(read_status status) {
  switch (status) {
    case read_status::not_a_number:
      return refusal_kind::not_a_number;
    case read_status::out_of_range:
      return refusal_kind::out_of_range;
    case read_status::failed:
      return refusal_kind::unreadable;
    case read_status::ok:
    case read_status::missing:
      break;
  }
  return refusal_kind::missing;
}

// Reads one value into *number; returns whether it was a number.
bool take(walk* w, asked_value value, int32_t index, int32_t* number) {
  const number_read read = w->source->next(value, index);
  if (read.status == read_status::ok) *number = read.number;
  return read.status == read_status::ok ||
         refuse(w, kind_of(read.status), value, index, read.error);
}

// Checks a value read as a number against its range.  A boat of one is
// answered on its own, before the range or after the times.
bool fits(walk* w, asked_value value, int32_t index, int32_t number) {
  const value_range range = range_of(value, w->mode, w->most_people);
  const bool one = value == asked_value::capacity && number == 1;
  return (number >= range.lowest && number <= range.highest) || one ||
         refuse(w, refusal_kind::out_of_range, value, index, 0);
}

bool sizes_fit(walk* w) {
  return fits(w, asked_value::people, 0, w->group->people) &&
         fits(w, asked_value::capacity, 0, w->group->capacity);
}

bool read_times(walk* w) {
  for (int32_t k = 0; k < w->group->people; ++k) {
    int32_t* time = &w->group->given[k];
    if (!take(w, asked_value::time, k + 1, time) ||
        !fits(w, asked_value::time, k + 1, *time)) {
      return false;
    }
  }
  return true;
}

group_outcome outcome(group_verdict verdict, const walk& w) {
  return group_outcome{verdict, w.refused};
}

}  // namespace

// The capacity of 1 is checked ahead of the number of people, so that it
// gets its own answer whatever that number is.
group_outcome read_group(number_source* source, plan_mode mode,
                         boat_of_one_rule one, int32_t most_people,
                         crossing_group* group) {
  walk w{source, mode, most_people, group, refusal{}};
  group->people = 0;
  group->capacity = 0;
  if (!take(&w, asked_value::people, 0, &group->people) ||
      !take(&w, asked_value::capacity, 0, &group->capacity)) {
    return outcome(group_verdict::refused, w);
  }
  const bool boat_of_one = group->capacity == 1;
  if (boat_of_one && one == boat_of_one_rule::answer_at_once) {
    return outcome(group_verdict::boat_of_one, w);
  }
  if (!sizes_fit(&w) || !read_times(&w)) {
    return outcome(group_verdict::refused, w);
  }
  return outcome(boat_of_one ? group_verdict::boat_of_one : group_verdict::plan,
                 w);
}
