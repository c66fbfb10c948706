#include "app/group_rules.h"

#include "plan/group.h"

namespace {

refusal refuse(refusal_kind kind, asked_value value, int32_t index) {
  return refusal{kind, value, index};
}

// With a negative time, every extra round trip of that person would make
// the crossing shorter, so a shortest one does not exist.
int32_t lowest_time(plan_mode mode) {
  return mode == plan_mode::shortest ? 0 : INT32_MIN;
}

void write_name(output* out, const refusal& r, int32_t people) {
  switch (r.value) {
    case asked_value::people:
      out->write("the number of people");
      return;
    case asked_value::capacity:
      out->write("the capacity of the boat");
      return;
    case asked_value::time:
      out->write("time ");
      out->write_number(r.index);
      out->write(" of ");
      out->write_number(people);
      return;
  }
}

void write_range(output* out, asked_value value, plan_mode mode) {
  switch (value) {
    case asked_value::people:
      out->write("1 to ");
      out->write_number(max_people);
      return;
    case asked_value::capacity:
      out->write("2 to 2147483647");
      return;
    case asked_value::time:
      out->write_number(lowest_time(mode));
      out->write(" to 2147483647");
      return;
  }
}

}  // namespace

refusal refusal_for(read_status status, asked_value value, int32_t index) {
  switch (status) {
    case read_status::ok:
      break;
    case read_status::not_a_number:
      return refuse(refusal_kind::not_a_number, value, index);
    case read_status::out_of_range:
      return refuse(refusal_kind::out_of_range, value, index);
    case read_status::missing:
      return refuse(refusal_kind::missing, value, index);
  }
  return refuse(refusal_kind::none, value, index);
}

refusal check_people(int32_t people) {
  const bool fits = people >= 1 && people <= max_people;
  return refuse(fits ? refusal_kind::none : refusal_kind::out_of_range,
                asked_value::people, 0);
}

refusal check_capacity(int32_t capacity) {
  return refuse(capacity >= 1 ? refusal_kind::none : refusal_kind::out_of_range,
                asked_value::capacity, 0);
}

refusal check_time(int32_t time, int32_t index, plan_mode mode) {
  return refuse(time >= lowest_time(mode) ? refusal_kind::none
                                          : refusal_kind::out_of_range,
                asked_value::time, index);
}

void write_refusal(output* out, const refusal& r, int32_t people,
                   plan_mode mode) {
  if (r.kind == refusal_kind::missing) out->write("the input ended before ");
  write_name(out, r, people);
  if (r.kind == refusal_kind::not_a_number)
    out->write(" is not a whole number");
  if (r.kind == refusal_kind::out_of_range) {
    out->write(" is out of range; it must be from ");
    write_range(out, r.value, mode);
  }
  out->write(".");
}
