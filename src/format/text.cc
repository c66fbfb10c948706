#include "format/text.h"

#include "format/person.h"
#include "format/reasons.h"

// A return ends the "Go: " line before it, and the line that the last trip
// leaves open is ended last.
void print_moves(output* out, const crossing_group& group,
                 const trip_list& list, const plan_reasons* reasons) {
  for (int32_t i = 0; i < list.length; ++i) {
    const trip& t = list.trips[i];
    if (reasons != nullptr) write_reason_before(out, group, list, *reasons, i);
    if (t.way == trip_way::back) {
      out->end_line();
      out->write("Return: ");
      write_person(out, group, list.names[t.first]);
      out->end_line();
      continue;
    }
    out->write("Go: ");
    for (int32_t k = t.first; k < t.first + t.count; ++k) {
      write_person(out, group, list.names[k]);
      out->write(" ");
    }
  }
  if (list.length > 0 && list.trips[list.length - 1].way == trip_way::go) {
    out->end_line();
  }
}
