#include "format/compare.h"

#include "format/svg.h"

namespace {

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

void write_comparison(output* out, const shown_style& style,
                      const crossing_group& group, const shown_plan* plans,
                      input_line line) {
  if (style.format == trip_format::svg) {
    return write_svg(out, group, plans, 2, style.axis);
  }
  for (int32_t k = 0; k < 2; ++k) {
    if (style.format != trip_format::json) {
      if (k > 0) out->end_line();
      write_heading(out, plans[k].mode);
    }
    write_plan(out, style, group, plans[k], line);
  }
}
