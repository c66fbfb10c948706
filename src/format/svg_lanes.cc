#include "format/svg_lanes.h"

namespace {

bool aboard(const trip_list& list, const trip& t, int32_t place) {
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    if (list.names[k] == place) return true;
  }
  return false;
}

// The clocks that a rect goes from and to.
struct clock_span {
  int64_t from;
  int64_t to;
};

// Writes the rect up to its end, which a title may follow.
void open_rect(output* out, const char* kind, const svg_scale& scale,
               const clock_span& span, int32_t y) {
  const int64_t from = span.from;
  const int64_t to = span.to;
  out->write("<rect class=\"");
  out->write_text(kind);
  out->write("\" x=\"");
  write_x(out, scale, from);
  out->write("\" y=\"");
  out->write_number(y);
  out->write("\" width=\"");
  write_span(out, scale, to - from);
  out->write("\" height=\"");
  out->write_number(svg_lane_height);
  out->write("\"");
}

// A wait of no time draws nothing, so it is left out.
void write_wait(output* out, bool far, const svg_scale& scale,
                const clock_span& span, int32_t y) {
  if (span.to == span.from) return;
  open_rect(out, far ? "far" : "start", scale, span, y);
  out->write("/>");
  out->end_line();
}

// As the table's row: "Trip 3 -> 10 5: takes 10, clock 13".
void write_trip(output* out, const crossing_group& group, const trip_list& list,
                int32_t i, const svg_scale& scale, int64_t clock, int32_t y) {
  const trip& t = list.trips[i];
  const bool go = t.way == trip_way::go;
  const int32_t duration = trip_duration(list, i);
  open_rect(out, go ? "go" : "return", scale, {clock, clock + duration}, y);
  out->write("><title>Trip ");
  out->write_number(i + 1);
  if (go) {
    out->write(" ->");
  } else {
    out->write(" &lt;-");
  }
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    out->write(" ");
    out->write_number(group.given[list.names[k]]);
  }
  out->write(": takes ");
  out->write_number(duration);
  out->write(", clock ");
  out->write_number(clock + duration);
  out->write("</title></rect>");
  out->end_line();
}

void write_label(output* out, const crossing_group& group, int32_t place,
                 const svg_scale& scale, int32_t row_top) {
  out->write("<text class=\"lane\" x=\"");
  out->write_number(scale.left - 10);
  out->write("\" y=\"");
  out->write_number(row_top + svg_lane_inset + 18);
  out->write("\">");
  out->write_number(place + 1);
  out->write(": ");
  out->write_number(group.given[place]);
  out->write("</text>");
  out->end_line();
}

// Between two trips of this person, the wait is on the bank the first of
// them left the person on.
void write_person(output* out, const crossing_group& group,
                  const trip_list& list, const svg_scale& scale, int32_t place,
                  int32_t row_top) {
  const int32_t y = row_top + svg_lane_inset;
  out->write("<g class=\"person\">");
  out->end_line();
  write_label(out, group, place, scale, row_top);
  int64_t clock = 0;
  int64_t waiting_since = 0;
  bool far = false;
  for (int32_t i = 0; i < list.length; ++i) {
    const int32_t duration = trip_duration(list, i);
    if (aboard(list, list.trips[i], place)) {
      write_wait(out, far, scale, {waiting_since, clock}, y);
      write_trip(out, group, list, i, scale, clock, y);
      far = list.trips[i].way == trip_way::go;
      waiting_since = clock + duration;
    }
    clock += duration;
  }
  write_wait(out, far, scale, {waiting_since, clock}, y);
  out->write("</g>");
  out->end_line();
}

}  // namespace

void write_svg_lanes(output* out, const crossing_group& group,
                     const trip_list& list, const svg_scale& scale,
                     int32_t lanes_top) {
  for (int32_t place = 0; place < group.people; ++place) {
    write_person(out, group, list, scale, place, lanes_top + place * svg_row);
  }
}
