#include "app/operands.h"

#include "app/exit_status.h"
#include "app/group_rules.h"
#include "format/format.h"
#include "format/json.h"
#include "io/number_reader.h"
#include "plan/plan.h"
#include "plan/trip_list.h"

namespace {

bool refused(const refusal& r) {
  return r.kind != refusal_kind::none && r.kind != refusal_kind::capacity_one;
}

refusal read_times(const command_line& line, crossing_group* group) {
  for (int32_t k = 0; k < group->people; ++k) {
    refusal r = refusal_for(read_word(line.times[k], &group->given[k]),
                            asked_value::time, k + 1);
    if (r.kind == refusal_kind::none)
      r = check_time(group->given[k], k + 1, line.mode);
    if (r.kind != refusal_kind::none) return r;
  }
  return refusal{refusal_kind::none, asked_value::time, 0};
}

// In the dialogue's order, as if it had been given the number of times,
// then the capacity, then the times.  A boat of one asks for no times, but
// JSON echoes them, so it checks them all the same.
refusal read_group(const command_line& line, crossing_group* group) {
  refusal r = refusal_for(read_word(line.capacity, &group->capacity),
                          asked_value::capacity, 0);
  if (r.kind != refusal_kind::none) return r;
  const refusal one{refusal_kind::capacity_one, asked_value::capacity, 0};
  if (group->capacity == 1 && line.format != trip_format::json) return one;
  r = check_people(line.time_count);
  if (r.kind == refusal_kind::none) r = check_capacity(group->capacity);
  if (r.kind != refusal_kind::none) return r;
  group->people = line.time_count;
  r = read_times(line, group);
  return r.kind == refusal_kind::none && group->capacity == 1 ? one : r;
}

void write_plan(output* out, const command_line& line, crossing_group* group) {
  order_group(group);
  trip_list list;
  const int64_t total = plan_crossing(*group, line.mode, &list);
  write_plan(out, line.format, line.mode, *group, list, total);
}

}  // namespace

int run_operands(const command_line& line, output* out, output* err) {
  crossing_group group{};
  const refusal r = read_group(line, &group);
  if (refused(r)) {
    err->write(program_name);
    err->write(": ");
    write_refusal(err, r, line.time_count, line.mode);
    err->end_line();
    return exit_refused;
  }
  if (r.kind == refusal_kind::none) {
    write_plan(out, line, &group);
  } else if (line.format == trip_format::json) {
    write_json_capacity_one(out, group, line.mode);
  } else {
    out->write(capacity_one_text);
    out->end_line();
  }
  return exit_ok;
}
