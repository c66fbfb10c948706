#include "app/dialogue.h"

#include "app/exit_status.h"
#include "app/group_rules.h"
#include "format/format.h"
#include "io/number_reader.h"
#include "plan/plan.h"
#include "plan/trip_list.h"

namespace {

// Flushes first so that the prompt is on the console before the wait.
refusal read_value(input* in, output* out, asked_value value, int32_t index,
                   int32_t* number) {
  out->flush();
  return refusal_for(read_number(in, number), value, index);
}

// A capacity of 1 is checked ahead of the number of people, so that it gets
// its own message whatever that number is.  The newline that opens the
// capacity prompt is part of the prompt, not a line end of its own.
refusal read_sizes(input* in, output* out, crossing_group* group) {
  out->write("Enter number of people: ");
  refusal r = read_value(in, out, asked_value::people, 0, &group->people);
  if (r.kind != refusal_kind::none) return r;
  out->write("\nCapacity of boat: ");
  r = read_value(in, out, asked_value::capacity, 0, &group->capacity);
  if (r.kind != refusal_kind::none) return r;
  if (group->capacity == 1) {
    return refusal{refusal_kind::capacity_one, asked_value::capacity, 0};
  }
  r = check_people(group->people);
  return r.kind != refusal_kind::none ? r : check_capacity(group->capacity);
}

refusal read_times(input* in, output* out, plan_mode mode,
                   crossing_group* group) {
  out->end_line();
  out->write("Enter time:");
  out->end_line();
  for (int32_t k = 0; k < group->people; ++k) {
    refusal r = read_value(in, out, asked_value::time, k + 1, &group->given[k]);
    if (r.kind == refusal_kind::none)
      r = check_time(group->given[k], k + 1, mode);
    if (r.kind != refusal_kind::none) return r;
  }
  return refusal{refusal_kind::none, asked_value::time, 0};
}

// Both planners work out the whole plan before the first trip is written.
void report_plan(output* out, crossing_group* group, plan_mode mode,
                 trip_format format) {
  order_group(group);
  trip_list list;
  const int64_t total = plan_crossing(*group, mode, &list);
  out->end_line();
  write_plan(out, format, mode, *group, list, total);
  out->end_line();
}

}  // namespace

int run_dialogue(input* in, output* out, key_press_fn wait_for_key,
                 plan_mode mode, trip_format format) {
  crossing_group group{};
  refusal stop = read_sizes(in, out, &group);
  if (stop.kind == refusal_kind::none) stop = read_times(in, out, mode, &group);
  int status = exit_ok;
  if (stop.kind == refusal_kind::capacity_one) {
    in->give_back();
    out->end_line();
    out->write(capacity_one_text);
    out->end_line();
  } else if (stop.kind != refusal_kind::none) {
    out->end_line();
    out->write("Error: ");
    write_refusal(out, stop, group.people, mode);
    out->end_line();
    status = exit_refused;
  } else {
    in->give_back();
    report_plan(out, &group, mode, format);
  }
  wait_for_key();
  return status;
}
