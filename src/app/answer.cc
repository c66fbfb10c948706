#include "app/answer.h"

#include <cstdint>

#include "format/capacity_one.h"
#include "format/json.h"
#include "plan/plan.h"
#include "plan/trip_list.h"

namespace {

void plan_and_write(output* out, crossing_group* group, plan_mode mode,
                    trip_format format) {
  order_group(group);
  trip_list list;
  const int64_t total = plan_crossing(*group, mode, &list);
  write_plan(out, format, mode, *group, list, total);
}

}  // namespace

void write_answer(output* out, group_verdict verdict, crossing_group* group,
                  plan_mode mode, trip_format format) {
  if (verdict == group_verdict::plan) {
    plan_and_write(out, group, mode, format);
  } else if (format == trip_format::json) {
    write_json_capacity_one(out, *group, mode);
  } else {
    out->write(capacity_one_text);
    out->end_line();
  }
}
