#include "format/svg_plan.h"

#include "plan/plan_mode.h"

namespace {

constexpr int32_t heading_rows = 2;
constexpr int32_t axis_rows = 2;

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

// The grid behind the lanes shows only between them; the plan's end is
// drawn over the whole height, so that the shorter plan visibly ends first.
void write_grid(output* out, const svg_frame& frame, int64_t total,
                int32_t lanes_top, int32_t axis_y) {
  const int64_t step = tick_step(frame.scale, frame.tick_gap);
  for (int64_t clock = 0; clock <= frame.axis_end; clock += step) {
    write_line(out, "grid", clock, {lanes_top, axis_y}, frame.scale);
  }
  write_line(out, "end", total, {lanes_top, axis_y + 8}, frame.scale);
}

// The total's label goes under the others when it would stand on 0's.
void write_axis(output* out, const svg_frame& frame, int64_t total,
                int32_t axis_y) {
  out->write("<g class=\"time\">");
  out->end_line();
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
  const int64_t step = tick_step(frame.scale, frame.tick_gap);
  const bool total_below = total > 0 && near(frame, total, 0);
  for (int64_t clock = 0; clock <= frame.axis_end; clock += step) {
    write_line(out, "axis", clock, {axis_y, axis_y + 6}, frame.scale);
    if (!near(frame, clock, total) || (clock == 0 && total_below)) {
      write_label(out, "tick", clock, axis_y + 24, frame.scale);
    }
  }
  write_label(out, "total", total, axis_y + (total_below ? 44 : 24),
              frame.scale);
  out->write("</g>");
  out->end_line();
}

}  // namespace

void write_svg_heading(output* out, const svg_text& heading, int32_t top) {
  out->write("<text class=\"heading\" x=\"");
  out->write_number(svg_margin);
  out->write("\" y=\"");
  out->write_number(top + 44);
  out->write("\">");
  out->write(heading.text, heading.length);
  out->write("</text>");
  out->end_line();
}

int32_t plan_rows(int32_t people) { return heading_rows + people + axis_rows; }

svg_text plan_heading(const crossing_group& group, const shown_plan& plan) {
  svg_text line{{}, 0};
  add_plan_name(&line, &plan.mode, 1);
  add_group_size(&line, group.people, group.capacity);
  add_words(&line, ", total ");
  add_number(&line, plan.total);
  return line;
}

void write_svg_plan(output* out, const crossing_group& group,
                    const shown_plan& plan, const svg_frame& frame,
                    int32_t top) {
  out->write("<g class=\"plan ");
  out->write_text(plan_name(plan.mode));
  out->write("\">");
  out->end_line();
  write_svg_heading(out, plan_heading(group, plan), top);
  const int32_t lanes_top = top + heading_rows * svg_row;
  const int32_t axis_y = lanes_top + group.people * svg_row;
  write_grid(out, frame, plan.total, lanes_top, axis_y);
  write_svg_lanes(out, group, *plan.list, lanes_top, frame.scale,
                  frame.axis_end);
  write_axis(out, frame, plan.total, axis_y);
  out->write("</g>");
  out->end_line();
}
