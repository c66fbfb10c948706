#include "format/format.h"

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

void write_plan(output* out, trip_format format, plan_mode mode,
                const crossing_group& group, const trip_list& list,
                int64_t total, input_line line) {
  switch (format) {
    case trip_format::json:
      write_json(out, group, mode, list, total, line);
      return;
    case trip_format::svg: {
      const shown_plan plan{mode, &list, total};
      write_svg(out, group, &plan, 1);
      return;
    }
    case trip_format::table:
      write_table(out, group, list);
      break;
    case trip_format::text:
      print_moves(out, group, list);
      break;
  }
  write_total(out, total);
}
