#include "format/compare.h"

#include "format/capacity_one.h"
#include "format/json.h"
#include "format/svg.h"

namespace {

constexpr plan_mode both_modes[] = {plan_mode::greedy, plan_mode::shortest};

// The line over a plan, such as "Greedy plan:", whose name begins with a
// capital there.
void write_heading(output* out, plan_mode mode) {
  const char* name = plan_name(mode);
  const char capital = static_cast<char>(name[0] - 'a' + 'A');
  out->write(&capital, 1);
  out->write_text(name + 1);
  out->write(" plan:");
  out->end_line();
}

}  // namespace

void write_comparison(output* out, trip_format format,
                      const crossing_group& group, const shown_plan* plans,
                      input_line line) {
  if (format == trip_format::svg) return write_svg(out, group, plans, 2);
  for (int32_t k = 0; k < 2; ++k) {
    const shown_plan& p = plans[k];
    if (format != trip_format::json) {
      if (k > 0) out->end_line();
      write_heading(out, p.mode);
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
