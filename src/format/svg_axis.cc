#include "format/svg_axis.h"

#include <algorithm>

#include "format/svg_text.h"
#include "io/number_writer.h"

namespace {

constexpr int32_t tick_size = 15;
// The time axis's length for a plan of up to 60 trips.
constexpr int32_t plot_width = 960;

// The lanes' labels set where clock 0 is.
int32_t plot_left(const crossing_group& group) {
  return svg_margin + lane_labels_width(group) + 10;
}

int32_t most_trips(const shown_plan* plans, int32_t count) {
  int32_t trips = 0;
  for (int32_t k = 0; k < count; ++k) {
    trips =
        static_cast<int32_t>(std::max<int64_t>(trips, plans[k].list->length));
  }
  return trips;
}

// The time axis grows with the trips, so that a long plan keeps its short
// trips wide enough to see.  A plan that takes no time still gets an axis
// from 0 to 1, so that the marks of its trips have room on it.
svg_frame clock_frame(const crossing_group& group, const shown_plan* plans,
                      int32_t count) {
  int64_t axis_end = 1;
  for (int32_t k = 0; k < count; ++k) {
    axis_end = std::max<int64_t>(axis_end, plans[k].total);
  }
  const int32_t trips = most_trips(plans, count);
  const int32_t width = trips > 60 ? 16 * trips : plot_width;
  const int32_t tick_gap = text_width(digit_count(axis_end), tick_size) + 24;
  return svg_frame{time_axis::clock,
                   choose_scale(svg_plot{plot_left(group), width}, axis_end),
                   axis_end, tick_gap, plans[0].reasons != nullptr};
}

// What one trip's column needs: room for its number and for what it takes
// and the clock after it, the total in bold.
int64_t column_need(int32_t trip, int32_t duration, int64_t clock, bool last) {
  const int64_t number =
      svg_trip_number_digit * digit_count(trip) + svg_trip_number_spare;
  const int64_t takes = text_width(digit_count(duration), tick_size) + 8;
  const int64_t after =
      text_width(digit_count(clock), tick_size + (last ? 4 : 0)) + 8;
  return std::max<int64_t>(number, std::max<int64_t>(takes, after));
}

// One column width for the whole picture, as wide as its widest label
// needs, and wider where a short plan leaves room.
svg_frame trips_frame(const crossing_group& group, const shown_plan* plans,
                      int32_t count) {
  constexpr int64_t narrowest = 24;
  constexpr int64_t widest_spread = 120;
  const int32_t trips = most_trips(plans, count);
  const int64_t spread = plot_width / trips;
  int64_t column = std::max<int64_t>(
      narrowest, spread < widest_spread ? spread : widest_spread);
  for (int32_t k = 0; k < count; ++k) {
    const trip_list& list = *plans[k].list;
    int64_t clock = 0;
    for (int32_t i = 0; i < list.length; ++i) {
      const int32_t duration = trip_duration(list, i);
      clock += duration;
      column = std::max<int64_t>(
          column, column_need(i + 1, duration, clock, i + 1 == list.length));
    }
  }
  return svg_frame{time_axis::trips, svg_scale{plot_left(group), column, 0},
                   trips, 0, plans[0].reasons != nullptr};
}

// The top and the bottom of an upright line.
struct upright {
  int32_t top;
  int32_t bottom;
};

void write_upright_line(output* out, const char* kind, int64_t x,
                        const upright& y, const svg_scale& scale) {
  out->write("<line class=\"");
  out->write_text(kind);
  out->write("\" x1=\"");
  write_x(out, scale, x);
  out->write("\" x2=\"");
  write_x(out, scale, x);
  out->write("\" y1=\"");
  out->write_number(y.top);
  out->write("\" y2=\"");
  out->write_number(y.bottom);
  out->write("\"/>");
  out->end_line();
}

// Where a text stands: its x at half_clock / 2, to the thousandth, and its
// baseline.
struct text_place {
  int64_t half_clock;
  int32_t y;
};

void write_number_text(output* out, const char* kind, const svg_scale& scale,
                       const text_place& at, int64_t number) {
  out->write("<text class=\"");
  out->write_text(kind);
  out->write("\" x=\"");
  write_decimal(out, svg_decimal{milli_x(scale, at.half_clock), 3});
  out->write("\" y=\"");
  out->write_number(at.y);
  out->write("\">");
  out->write_number(number);
  out->write("</text>");
  out->end_line();
}

void write_axis_label(output* out, const char* kind, int64_t clock, int32_t y,
                      const svg_scale& scale) {
  out->write("<text class=\"");
  out->write_text(kind);
  out->write("\" x=\"");
  write_x(out, scale, clock);
  out->write("\" y=\"");
  out->write_number(y);
  out->write("\">");
  out->write_number(clock);
  out->write("</text>");
  out->end_line();
}

bool near(const svg_frame& frame, int64_t a, int64_t b) {
  const int64_t pixels = pixel_x(frame.scale, a) - pixel_x(frame.scale, b);
  return pixels < frame.tick_gap && -pixels < frame.tick_gap;
}

// Under the clock, every tick is a step of time; under the trips, every
// column's edge.
int64_t grid_step(const svg_frame& frame) {
  if (frame.axis == time_axis::trips) return 1;
  return tick_step(frame.scale, frame.tick_gap);
}

void write_axis_line(output* out, const svg_frame& frame, int32_t axis_y) {
  out->write("<line class=\"axis\" x1=\"");
  write_x(out, frame.scale, 0);
  out->write("\" x2=\"");
  write_x(out, frame.scale, frame.axis_end);
  out->write("\" y1=\"");
  out->write_number(axis_y);
  out->write("\" y2=\"");
  out->write_number(axis_y);
  out->write("\"/>");
  out->end_line();
}

// The total's label goes under the others when it would stand on 0's.
void write_clock_labels(output* out, const svg_frame& frame, int64_t total,
                        int32_t axis_y) {
  const int64_t step = grid_step(frame);
  const bool total_below = total > 0 && near(frame, total, 0);
  for (int64_t clock = 0; clock <= frame.axis_end; clock += step) {
    write_upright_line(out, "axis", clock, {axis_y, axis_y + 6}, frame.scale);
    if (!near(frame, clock, total) || (clock == 0 && total_below)) {
      write_axis_label(out, "tick", clock, axis_y + 24, frame.scale);
    }
  }
  write_axis_label(out, "total", total, axis_y + (total_below ? 44 : 24),
                   frame.scale);
}

void write_row_heading(output* out, const svg_scale& scale, int32_t y,
                       const char* words) {
  out->write("<text class=\"axis-heading\" x=\"");
  out->write_number(scale.left - 10);
  out->write("\" y=\"");
  out->write_number(y);
  out->write("\">");
  out->write_text(words);
  out->write("</text>");
  out->end_line();
}

// Each column says what its trip takes and the clock after it; the last
// clock is the total.
void write_column_labels(output* out, const svg_frame& frame,
                         const trip_list& list, int32_t axis_y) {
  for (int64_t edge = 0; edge <= frame.axis_end; ++edge) {
    write_upright_line(out, "axis", edge, {axis_y, axis_y + 6}, frame.scale);
  }
  write_row_heading(out, frame.scale, axis_y + 20, "takes");
  write_row_heading(out, frame.scale, axis_y + 40, "clock");
  int64_t clock = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    const int32_t duration = trip_duration(list, i);
    clock += duration;
    const int64_t middle = 2 * int64_t{i} + 1;
    write_number_text(out, "takes", frame.scale, {middle, axis_y + 20},
                      duration);
    write_number_text(out, i + 1 == list.length ? "total" : "clock",
                      frame.scale, {middle, axis_y + 40}, clock);
  }
}

}  // namespace

void write_svg_grid(output* out, const svg_frame& frame, const svg_track& track,
                    int32_t lanes_top, int32_t axis_y) {
  const int64_t step = grid_step(frame);
  for (int64_t x = 0; x <= frame.axis_end; x += step) {
    write_upright_line(out, "grid", x, {lanes_top, axis_y}, frame.scale);
  }
  write_upright_line(out, "end", track.at[track.length],
                     {lanes_top, axis_y + 8}, frame.scale);
}

void write_trip_numbers(output* out, const svg_frame& frame,
                        const svg_track& track, int32_t lanes_top) {
  out->write("<g class=\"trip-numbers\">");
  out->end_line();
  for (int32_t i = 0; i < track.length; ++i) {
    const int32_t room =
        svg_trip_number_digit * digit_count(i + 1) + svg_trip_number_spare;
    if (frame.axis == time_axis::clock &&
        narrower_than(frame.scale, track.at[i + 1] - track.at[i], room)) {
      continue;
    }
    write_number_text(out, "trip", frame.scale,
                      {track.at[i] + track.at[i + 1], lanes_top - 2}, i + 1);
  }
  out->write("</g>");
  out->end_line();
}

void write_svg_axis(output* out, const svg_frame& frame, const trip_list& list,
                    const svg_track& track, int32_t axis_y) {
  out->write("<g class=\"time\">");
  out->end_line();
  write_axis_line(out, frame, axis_y);
  if (frame.axis == time_axis::trips) {
    write_column_labels(out, frame, list, axis_y);
  } else {
    write_clock_labels(out, frame, track.at[track.length], axis_y);
  }
  out->write("</g>");
  out->end_line();
}

svg_frame make_svg_frame(const crossing_group& group, const shown_plan* plans,
                         int32_t count, time_axis axis) {
  return axis == time_axis::trips ? trips_frame(group, plans, count)
                                  : clock_frame(group, plans, count);
}
