#include "app/group_rules.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "io/utf8.h"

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
    case asked_value::name:
      break;
  }
  return value_range{mode == plan_mode::shortest ? 0 : INT32_MIN, INT32_MAX};
}

// The walk through one group, and the refusal that ended it, if one did.
struct walk {
  number_source* source;
  plan_mode mode;
  int32_t most_people;
  slip_rule slips;
  crossing_group* group;
  refusal refused;
};

// Notes the refusal of value; returns false, so that the walk can stop.
bool note_refusal(walk* w, refusal_kind kind, asked_value value, int32_t index,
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
         note_refusal(w, kind_of(read.status), value, index, read.error);
}

// Checks a value read as a number against its range.  A boat of one is
// answered on its own, before the range or after the times.
bool fits(walk* w, asked_value value, int32_t index, int32_t number) {
  const value_range range = range_of(value, w->mode, w->most_people);
  const bool one = value == asked_value::capacity && number == 1;
  return (number >= range.lowest && number <= range.highest) || one ||
         note_refusal(w, refusal_kind::out_of_range, value, index, 0);
}

// A count of no TIME at all is a capacity given alone, which says more
// than a number of people out of range.
bool people_fit(walk* w) {
  if (w->group->people == 0 && w->source->counts_times()) {
    return note_refusal(w, refusal_kind::no_times, asked_value::people, 0, 0);
  }
  return fits(w, asked_value::people, 0, w->group->people);
}

// Whether the refusal just noted is a slip to ask again for.
bool asks_again(const walk& w) {
  const refusal_kind kind = w.refused.kind;
  return w.slips == slip_rule::ask_again &&
         (kind == refusal_kind::not_a_number ||
          kind == refusal_kind::out_of_range);
}

// Reads one value and checks it at once; a slip is asked for again, for as
// long as the walk's rule says so.
bool take_fitting(walk* w, asked_value value, int32_t index, int32_t* number) {
  while (!take(w, value, index, number) || !fits(w, value, index, *number)) {
    if (!asks_again(*w)) return false;
    w->source->slipped(w->refused);
  }
  return true;
}

// The sizes as numbers, and their ranges too where each value is checked
// as soon as it is read.
bool take_sizes(walk* w) {
  if (w->slips == slip_rule::ask_again) {
    return take_fitting(w, asked_value::people, 0, &w->group->people) &&
           take_fitting(w, asked_value::capacity, 0, &w->group->capacity);
  }
  return take(w, asked_value::people, 0, &w->group->people) &&
         take(w, asked_value::capacity, 0, &w->group->capacity);
}

bool sizes_fit(walk* w) {
  return people_fit(w) && fits(w, asked_value::capacity, 0, w->group->capacity);
}

bool is_ascii_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool holds_byte(const person_name& name, bool (*is)(char)) {
  for (int32_t k = 0; k < name.length; ++k) {
    if (is(name.text[k])) return true;
  }
  return false;
}

bool is_empty(const person_name& name) { return name.length == 0; }

bool is_too_long(const person_name& name) {
  return name.length > max_name_bytes;
}

bool is_not_utf8(const person_name& name) {
  return !is_valid_utf8(name.text, name.length);
}

bool holds_whitespace(const person_name& name) {
  return holds_byte(name, is_ascii_space);
}

bool holds_control(const person_name& name) {
  return holds_control_character(name.text, name.length);
}

bool holds_non_xml(const person_name& name) {
  return holds_noncharacter(name.text, name.length);
}

bool holds_comma(const person_name& name) {
  return holds_byte(name, [](char c) { return c == ','; });
}

bool begins_with_dash(const person_name& name) { return name.text[0] == '-'; }

bool begins_with_hash(const person_name& name) { return name.text[0] == '#'; }

// The rules of one name, in the order of refusal_kind: the length first, so
// that no byte past max_name_bytes is looked at, and the encoding before
// the characters.
const struct {
  refusal_kind kind;
  bool (*broken)(const person_name&);
} name_rules[] = {
    {refusal_kind::empty, is_empty},
    {refusal_kind::too_long, is_too_long},
    {refusal_kind::not_utf8, is_not_utf8},
    {refusal_kind::holds_whitespace, holds_whitespace},
    {refusal_kind::holds_control, holds_control},
    {refusal_kind::holds_noncharacter, holds_non_xml},
    {refusal_kind::holds_comma, holds_comma},
    {refusal_kind::begins_with_dash, begins_with_dash},
    {refusal_kind::begins_with_hash, begins_with_hash},
};

bool same_name(const person_name& a, const person_name& b) {
  return a.length == b.length &&
         std::memcmp(a.text, b.text, static_cast<size_t>(a.length)) == 0;
}

// Checks the name given with time index, and notes it in the group.  Time 1
// says whether the group has names at all.
bool name_fits(walk* w, int32_t index) {
  crossing_group* group = w->group;
  const person_name name = w->source->name_of(index);
  const bool named = name.text != nullptr;
  if (index == 1) group->named = named;
  if (named != group->named) {
    return note_refusal(
        w, named ? refusal_kind::stray_name : refusal_kind::no_name,
        asked_value::time, index, 0);
  }
  if (!named) return true;
  for (const auto& rule : name_rules) {
    if (rule.broken(name)) {
      return note_refusal(w, rule.kind, asked_value::name, index, 0);
    }
  }
  for (int32_t k = 0; k + 1 < index; ++k) {
    if (same_name(group->name_of[k], name)) {
      return note_refusal(w, refusal_kind::used_twice, asked_value::name, index,
                          0);
    }
  }
  group->name_of[index - 1] = name;
  return true;
}

bool walk_times(walk* w) {
  for (int32_t k = 0; k < w->group->people; ++k) {
    if (!name_fits(w, k + 1) ||
        !take_fitting(w, asked_value::time, k + 1, &w->group->given[k])) {
      return false;
    }
  }
  return true;
}

group_outcome outcome(group_verdict verdict, const walk& w) {
  return group_outcome{verdict, w.refused};
}

}  // namespace

value_range time_range(plan_mode mode) {
  return range_of(asked_value::time, mode, max_people);
}

// The capacity of 1 is checked ahead of the number of people, so that it
// gets its own answer whatever that number is, unless each value is
// checked as soon as it is read.
group_outcome read_group(number_source* source, plan_mode mode,
                         boat_of_one_rule one, crossing_group* group,
                         slip_rule slips) {
  walk w{source, mode, source->most_people(), slips, group, refusal{}};
  group->people = 0;
  group->capacity = 0;
  group->named = false;
  if (!take_sizes(&w)) return outcome(group_verdict::refused, w);
  const bool boat_of_one = group->capacity == 1;
  if (boat_of_one && one == boat_of_one_rule::answer_at_once) {
    return outcome(group_verdict::boat_of_one, w);
  }
  if (!sizes_fit(&w) || !walk_times(&w)) {
    return outcome(group_verdict::refused, w);
  }
  return outcome(boat_of_one ? group_verdict::boat_of_one : group_verdict::plan,
                 w);
}
