#include "format/svg_axis.h"

#include "io/number_writer.h"

namespace {

// The top and the bottom of an upright line.
struct upright {
  int32_t top;
  int32_t bottom;
};

void write_line(output* out, const char* kind, int64_t x, const upright& y,
                const svg_scale& scale) {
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

void write_label(output* out, const char* kind, int64_t clock, int32_t y,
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
    write_line(out, "axis", clock, {axis_y, axis_y + 6}, frame.scale);
    if (!near(frame, clock, total) || (clock == 0 && total_below)) {
      write_label(out, "tick", clock, axis_y + 24, frame.scale);
    }
  }
  write_label(out, "total", total, axis_y + (total_below ? 44 : 24),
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
    write_line(out, "axis", edge, {axis_y, axis_y + 6}, frame.scale);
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
    write_line(out, "grid", x, {lanes_top, axis_y}, frame.scale);
  }
  write_line(out, "end", track.at[track.length], {lanes_top, axis_y + 8},
             frame.scale);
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
