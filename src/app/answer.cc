#include "app/answer.h"

#include <cstdint>

#include "format/compare.h"
#include "format/format.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"

int32_t asked_modes(const plan_request& request, plan_mode* modes) {
  if (!request.compare) {
    modes[0] = request.mode;
    return 1;
  }
  modes[0] = plan_mode::greedy;
  modes[1] = plan_mode::shortest;
  return 2;
}

// Both plans and the picture take times as a shortest plan takes them: a
// picture has no room for a trip that takes less than no time.
plan_mode checked_mode(const plan_request& request) {
  const bool as_shortest =
      request.compare || request.format == trip_format::svg;
  return as_shortest ? plan_mode::shortest : request.mode;
}

// A boat of one asks for no times, but JSON echoes them, a picture counts
// them in its heading and a CSV row as the people, so these check them all
// the same.
group_outcome read_asked_group(number_source* source,
                               const plan_request& request,
                               crossing_group* group, slip_rule slips) {
  const bool text = request.format == trip_format::text ||
                    request.format == trip_format::table;
  return read_group(source, checked_mode(request),
                    text ? boat_of_one_rule::answer_at_once
                         : boat_of_one_rule::check_times_first,
                    group, slips);
}

void begin_answers(output* out, const plan_request& request) {
  plan_mode modes[2] = {};
  const int32_t count = asked_modes(request, modes);
  write_answers_head(out, request.format, modes, count, request.ids);
}

void write_answers(output* out, const plan_request& request,
                   group_verdict verdict, crossing_group* group,
                   input_line line) {
  plan_mode modes[2] = {};
  const int32_t count = asked_modes(request, modes);
  const shown_style style{request.format, request.axis};
  if (verdict != group_verdict::plan) {
    return write_capacity_one(out, style, *group, modes, count, request.explain,
                              line);
  }
  order_group(group);
  trip_list lists[2];
  plan_reasons reasons[2];
  shown_plan plans[2] = {};
  for (int32_t k = 0; k < count; ++k) {
    if (request.format == trip_format::csv) {
      const plan_summary summary = summarize_crossing(*group, modes[k]);
      plans[k] =
          shown_plan{modes[k], nullptr, summary.total, nullptr, summary.trips};
      continue;
    }
    plan_reasons* asked = request.explain ? &reasons[k] : nullptr;
    const int64_t total = plan_crossing(*group, modes[k], &lists[k], asked);
    plans[k] = shown_plan{modes[k], &lists[k], total, asked, lists[k].length};
  }
  if (count == 2) {
    return write_comparison(out, style, *group, plans, line);
  }
  write_plan(out, style, *group, plans[0], line);
}
