#include "format/compare.h"

#include "format/capacity_one.h"
#include "format/json.h"
#include "format/svg.h"

namespace {

constexpr plan_mode both_modes[] = {plan_mode::greedy, plan_mode::shortest};

}  // namespace

void write_comparison(output* out, trip_format format,
                      const crossing_group& group, const shown_plan* plans,
                      input_line line) {
  if (format == trip_format::svg) return write_svg(out, group, plans, 2);
  for (int32_t k = 0; k < 2; ++k) {
    const shown_plan& p = plans[k];
    if (format != trip_format::json) {
      if (k > 0) out->end_line();
      if (p.mode == plan_mode::shortest) {
        out->write("Shortest plan:");
      } else {
        out->write("Greedy plan:");
      }
      out->end_line();
    }
    write_plan(out, format, p.mode, group, *p.list, p.total, line);
  }
}

void write_capacity_one(output* out, trip_format format,
                        const crossing_group& group, plan_mode mode,
                        bool compare, input_line line) {
  const plan_mode* modes = compare ? both_modes : &mode;
  const int32_t count = compare ? 2 : 1;
  if (format == trip_format::svg) {
    write_svg_capacity_one(out, group.people, modes, count);
  } else if (format == trip_format::json) {
    for (int32_t k = 0; k < count; ++k) {
      write_json_capacity_one(out, group, modes[k], line);
    }
  } else {
    out->write(capacity_one_text);
    out->end_line();
  }
}
