/*
 * Hands a finished plan to the writer for its format. Text and table share the closing total line,
 * while JSON returns early because its writer is given the total.
 */
#include "plan_format.h"

#include "json_format.h"
#include "table_format.h"
#include "text_format.h"

void write_plan(output* out, trip_format format, plan_mode mode,
                const crossing_group& group, const trip_list& list,
                int64_t total) {
  switch (format) {
    case trip_format::json:
      write_json(out, group, mode, list, total);
      return;
    case trip_format::table:
      write_table(out, group, list);
      break;
    case trip_format::text:
      print_moves(out, group, list);
      break;
  }
  write_total(out, total);
}
