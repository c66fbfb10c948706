/*
 * Routes each answer to the writer of the chosen format. The JSON, CSV and SVG writers finish the
 * whole answer themselves, while text and table write only the trips and share the total line
 * added here. A single plan goes to the CSV and SVG writers as an array of one, since they also
 * take two.
 */
#include "format/format.h"

#include "format/csv.h"
#include "format/json.h"
#include "format/svg.h"
#include "format/table.h"
#include "format/text.h"

namespace {

// The text and the table end alike: an empty line and the total.
void write_total(output* out, int64_t total) {
  out->end_line();
  out->write("Minimum time required: ");
  out->write_number(total);
  out->end_line();
}

}  // namespace

void write_answers_head(output* out, trip_format format, const plan_mode* modes,
                        int32_t count, bool ids) {
  if (format == trip_format::csv) write_csv_header(out, modes, count, ids);
}

void write_plan(output* out, const shown_style& style,
                const crossing_group& group, const shown_plan& plan,
                input_line line) {
  switch (style.format) {
    case trip_format::json:
      write_json(out, group, plan, line);
      return;
    case trip_format::csv:
      write_csv_plans(out, group, &plan, 1, line);
      return;
    case trip_format::svg:
      write_svg(out, group, &plan, 1, style.axis);
      return;
    case trip_format::table:
      write_table(out, group, *plan.list, plan.reasons);
      // Leaving by break rather than return is what leads to write_total below; a format that
      // returns has already written its total.
      break;
    case trip_format::text:
      print_moves(out, group, *plan.list, plan.reasons);
      break;
  }
  write_total(out, plan.total);
}

void write_capacity_one(output* out, const shown_style& style,
                        const crossing_group& group, const plan_mode* modes,
                        int32_t count, bool explain, input_line line) {
  if (style.format == trip_format::svg) {
    write_svg_capacity_one(out, group.people, modes, count);
  } else if (style.format == trip_format::csv) {
    write_csv_capacity_one(out, group, count, line);
  } else if (style.format == trip_format::json) {
    // Each JSON object names one plan, so a count of 2 gives two objects, one per line.
    for (int32_t k = 0; k < count; ++k) {
      write_json_capacity_one(out, group, modes[k], explain, line);
    }
  } else {
    out->write(capacity_one_text);
    out->end_line();
  }
}
