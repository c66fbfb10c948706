#include "app/answer.h"

#include <cstdint>

#include "format/compare.h"
#include "format/format.h"
#include "plan/plan.h"
#include "plan/trip_list.h"

namespace {

constexpr plan_mode both_modes[] = {plan_mode::greedy, plan_mode::shortest};

void plan_and_write(output* out, crossing_group* group, plan_mode mode,
                    trip_format format, input_line line) {
  order_group(group);
  trip_list list;
  const int64_t total = plan_crossing(*group, mode, &list);
  write_plan(out, format, *group, shown_plan{mode, &list, total}, line);
}

}  // namespace

void write_answer(output* out, group_verdict verdict, crossing_group* group,
                  plan_mode mode, trip_format format, input_line line) {
  if (verdict == group_verdict::plan) {
    plan_and_write(out, group, mode, format, line);
  } else {
    write_capacity_one(out, format, *group, &mode, 1, line);
  }
}

void write_both_answers(output* out, group_verdict verdict,
                        crossing_group* group, trip_format format,
                        input_line line) {
  if (verdict != group_verdict::plan) {
    write_capacity_one(out, format, *group, both_modes, 2, line);
    return;
  }
  order_group(group);
  trip_list lists[2];
  const shown_plan plans[2] = {
      {plan_mode::greedy, &lists[0],
       plan_crossing(*group, plan_mode::greedy, &lists[0])},
      {plan_mode::shortest, &lists[1],
       plan_crossing(*group, plan_mode::shortest, &lists[1])}};
  write_comparison(out, format, *group, plans, line);
}
