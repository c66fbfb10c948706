/*
 * Stacks one plan downward from top in rows of svg_row pixels. The row constants both give the
 * plan's height and place its lanes and axis, so the two must change together. One track, made
 * from the plan's list, goes to every part drawn along x, which keeps them aligned.
 */
#include "format/svg_plan.h"

#include "format/svg_band.h"
#include "plan/plan_mode.h"

namespace {

constexpr int32_t heading_rows = 2;
constexpr int32_t band_rows = 1;
constexpr int32_t axis_rows = 2;

}  // namespace

void write_svg_heading(output* out, const svg_text& heading, int32_t top) {
  out->write("<text class=\"heading\" x=\"");
  out->write_number(svg_margin);
  out->write("\" y=\"");
  // The text's baseline, within the 64 pixels of the two heading rows.
  out->write_number(top + 44);
  out->write("\">");
  out->write(heading.text, heading.length);
  out->write("</text>");
  out->end_line();
}

// Four people explained take 2 + 1 + 4 + 2 = 9 rows, 288 pixels.
int32_t plan_rows(int32_t people, bool explained) {
  return heading_rows + (explained ? band_rows : 0) + people + axis_rows;
}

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
  // With top 0, explained, lanes begin at 96; four people put the axis at 224.
  const int32_t lanes_top =
      top + (heading_rows + (frame.explained ? band_rows : 0)) * svg_row;
  const int32_t axis_y = lanes_top + group.people * svg_row;
  const svg_track track = make_track(*plan.list, frame.axis);
  if (frame.explained) {
    write_svg_band(out, group, plan, frame, track, lanes_top);
  }
  // SVG paints in document order, so lanes written later cover the grid where they overlap.
  write_svg_grid(out, frame, track, lanes_top, axis_y);
  write_trip_numbers(out, frame, track, lanes_top);
  write_svg_lanes(out, group, *plan.list, track, lanes_top, frame.scale,
                  frame.axis_end);
  write_svg_axis(out, frame, *plan.list, track, axis_y);
  out->write("</g>");
  out->end_line();
}
