#include "format/compare.h"

#include "format/csv.h"
#include "format/svg.h"
#include "format/svg_text.h"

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

// Scripts read the totals of JSON and CSV themselves, so only the text and
// the table end with the line that says how the plans differ.
void write_comparison(output* out, const shown_style& style,
                      const crossing_group& group, const shown_plan* plans,
                      input_line line) {
  if (style.format == trip_format::svg) {
    return write_svg(out, group, plans, 2, style.axis);
  }
  if (style.format == trip_format::csv) {
    return write_csv_plans(out, group, plans, 2, line);
  }
  for (int32_t k = 0; k < 2; ++k) {
    if (style.format != trip_format::json) {
      if (k > 0) out->end_line();
      write_heading(out, plans[k].mode);
    }
    write_plan(out, style, group, plans[k], line);
  }
  if (style.format == trip_format::json) return;
  svg_text difference{{}, 0};
  add_difference(&difference, plans);
  out->end_line();
  out->write(difference.text, difference.length);
  out->end_line();
}
