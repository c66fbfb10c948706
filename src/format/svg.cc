#include "format/svg.h"

#include <algorithm>
#include <cstring>

#include "format/svg_band.h"
#include "format/svg_chevrons.h"
#include "format/svg_plan.h"
#include "format/text.h"
#include "io/number_writer.h"

namespace {

constexpr int32_t note_size = 16;

// The lanes' fills are declared by class alone, so that a reader of the
// markup knows what each rect shows; the key's swatches and the marks share
// them.  An edge sets a mark off from the rects it is drawn over, and
// chevrons let the pointer through to the trip they are drawn on.
const char style[] =
    "<style>\n"
    "text{font-family:sans-serif;font-size:16px;fill:#1a1a1a}\n"
    ".heading{font-size:22px;font-weight:bold}\n"
    ".lane,.lane-heading,.axis-heading{text-anchor:end}\n"
    ".lane-heading,.axis-heading,.trip{font-size:14px;fill:#555555}\n"
    ".tick,.total,.takes,.clock{font-size:15px;text-anchor:middle}\n"
    ".trip,.cycle-label{text-anchor:middle}\n"
    ".cycle-label,.reason{font-size:12px}\n"
    ".cycle{stroke:#ffffff;stroke-width:1}\n"
    ".cycle-escort,.key-escort{fill:#e6e6e6}\n"
    ".cycle-shuttle,.key-shuttle{fill:#dfe7f1}\n"
    ".total{font-weight:bold;fill:#b3261e}\n"
    ".start,.key-start,.mark-start{fill:#ebe3cc}\n"
    ".far,.key-far,.mark-far{fill:#4e8a43}\n"
    ".go,.key-go,.mark-go{fill:#2f6db3}\n"
    ".return,.key-return,.mark-return{fill:#c9731d}\n"
    ".mark{stroke:#ffffff;stroke-width:1}\n"
    ".chevrons-go,.chevrons-return{fill:none;stroke-width:2;"
    "stroke-linejoin:round;pointer-events:none}\n"
    ".chevrons-go{stroke:#c4daf2}\n"
    ".chevrons-return{stroke:#fbe2c4}\n"
    ".axis{stroke:#333333;stroke-width:1.5}\n"
    ".grid{stroke:#d0d0d0;stroke-width:1}\n"
    ".end{stroke:#b3261e;stroke-width:2;stroke-dasharray:6 4}\n"
    "</style>\n";

// A picture for a boat of one draws no lanes, and keeps the style it has
// always had, so that its bytes stay as they were.
const char capacity_one_style[] =
    "<style>\n"
    "text{font-family:sans-serif;font-size:16px;fill:#1a1a1a}\n"
    ".heading{font-size:22px;font-weight:bold}\n"
    ".lane{text-anchor:end}\n"
    ".tick,.total{font-size:15px;text-anchor:middle}\n"
    ".total{font-weight:bold;fill:#b3261e}\n"
    ".start,.key-start{fill:#ebe3cc}\n"
    ".far,.key-far{fill:#cde5c3}\n"
    ".go,.key-go{fill:url(#go)}\n"
    ".return,.key-return{fill:url(#return)}\n"
    ".axis{stroke:#333333;stroke-width:1.5}\n"
    ".grid{stroke:#d0d0d0;stroke-width:1}\n"
    ".end{stroke:#b3261e;stroke-width:2;stroke-dasharray:6 4}\n"
    "</style>\n";

// Going and coming back differ in their chevrons as well as their colours,
// so that a grey print tells them apart.
const struct {
  const char* kind;
  const char* words;
  int32_t chevrons;  // 0 for none, 1 pointing right, -1 pointing left
} key[] = {{"key-start", "on the start bank", 0},
           {"key-go", "going across", 1},
           {"key-return", "coming back", -1},
           {"key-far", "on the far bank", 0}};
// What the band of the greedy cycles shows, each way of a cycle with its
// colour, on a row of its own under the rest of the key.
const struct {
  const char* kind;
  const char* words;
} band_key[] = {
    {"key-escort",
     "escort: the fastest goes with the slowest and comes back "
     "alone"},
    {"key-shuttle",
     "shuttle: the fastest cross first and come back one by "
     "one, the slowest together"},
};
constexpr int32_t band_key_rows =
    static_cast<int32_t>(sizeof band_key / sizeof band_key[0]);
// Three chevrons, as far in from either edge.
constexpr int32_t swatch_width =
    2 * svg_chevron_pitch + svg_chevron_width + 2 * svg_chevron_inset;

int32_t key_item_width(const char* words) {
  const auto length = static_cast<int32_t>(std::strlen(words));
  return swatch_width + 8 + text_width(length, note_size) + 24;
}

int32_t key_width(bool banded) {
  int32_t width = svg_margin;
  for (const auto& item : key) width += key_item_width(item.words);
  if (!banded) return width;
  for (const auto& item : band_key) {
    const int32_t row = svg_margin + key_item_width(item.words);
    width = width > row ? width : row;
  }
  return width;
}

// Writes a swatch of the kind, its top at y, with its words after it.
void write_swatch(output* out, const char* kind, const char* words, int32_t x,
                  int32_t y) {
  out->write("<rect class=\"");
  out->write_text(kind);
  out->write("\" x=\"");
  out->write_number(x);
  out->write("\" y=\"");
  out->write_number(y);
  out->write("\" width=\"");
  out->write_number(swatch_width);
  out->write("\" height=\"24\"/><text x=\"");
  out->write_number(x + swatch_width + 8);
  out->write("\" y=\"");
  out->write_number(y + 18);
  out->write("\">");
  out->write_text(words);
  out->write("</text>");
  out->end_line();
}

// A picture with a band of cycles has its key's rows for them as well.
void write_key(output* out, bool banded) {
  out->write("<g class=\"key\">");
  out->end_line();
  int32_t x = svg_margin;
  for (const auto& item : key) {
    write_swatch(out, item.kind, item.words, x, 4);
    if (item.chevrons != 0) {
      write_chevrons(out, item.chevrons > 0, svg_box{x, swatch_width, 0}, 4,
                     svg_cover{nullptr, 0, 0});
    }
    x += key_item_width(item.words);
  }
  if (banded) {
    for (int32_t row = 0; row < band_key_rows; ++row) {
      write_swatch(out, band_key[row].kind, band_key[row].words, svg_margin,
                   (row + 1) * svg_row + 4);
    }
  }
  out->write("</g>");
  out->end_line();
}

// Whether a plan shown draws the band of its greedy cycles.
bool has_band(const shown_plan* plans, int32_t count) {
  for (int32_t k = 0; k < count; ++k) {
    if (plans[k].reasons != nullptr && plans[k].reasons->cycle_count > 0) {
      return true;
    }
  }
  return false;
}

void write_root(output* out, int64_t width, int64_t height,
                const svg_text& title, const char* style_text) {
  out->write(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"");
  out->write_number(width);
  out->write("\" height=\"");
  out->write_number(height);
  out->write("\" viewBox=\"0 0 ");
  out->write_number(width);
  out->write(" ");
  out->write_number(height);
  out->write("\">");
  out->end_line();
  out->write("<title>");
  out->write(title.text, title.length);
  out->write("</title>");
  out->end_line();
  out->write_text(style_text);
}

void write_page(output* out) {
  out->write(
      "<rect class=\"page\" width=\"100%\" height=\"100%\" "
      "fill=\"#ffffff\"/>");
  out->end_line();
}

// Says in the markup how clock, or the trips done, maps to x, for readers
// of the markup.
void write_scale(output* out, const svg_frame& frame) {
  const svg_scale& scale = frame.scale;
  out->write("<desc>In every lane, x = ");
  out->write_number(scale.left);
  out->write_text(frame.axis == time_axis::trips ? " + trips done * "
                                                 : " + clock * ");
  write_decimal(out, svg_decimal{scale.units, scale.decimals});
  out->write(".</desc>");
  out->end_line();
}

svg_text picture_title(const crossing_group& group, const shown_plan* plans,
                       int32_t count) {
  if (count == 1) return plan_heading(group, plans[0]);
  svg_text line{{}, 0};
  const plan_mode modes[2] = {plans[0].mode, plans[1].mode};
  add_plan_name(&line, modes, count);
  add_group_size(&line, group.people, group.capacity);
  add_words(&line, ", totals ");
  add_number(&line, plans[0].total);
  add_words(&line, " and ");
  add_number(&line, plans[1].total);
  return line;
}

// Bold letters are wider than the digits that text_width is made for.
int64_t heading_room(const svg_text& heading) {
  return 2 * svg_margin + text_width(heading.length, svg_heading_size + 4);
}

// Every plan's heading and reasons fit, the line that says how two plans
// differ, and the clock's last tick label, which stands centred on its
// tick.
int64_t picture_width(const crossing_group& group, const shown_plan* plans,
                      int32_t count, const svg_frame& frame,
                      const svg_text& difference) {
  int64_t width = pixel_x(frame.scale, frame.axis_end) + 1 +
                  frame.tick_gap / 2 + svg_margin;
  width = std::max<int64_t>(
      width, key_width(frame.explained && has_band(plans, count)));
  for (int32_t k = 0; k < count; ++k) {
    width =
        std::max<int64_t>(width, heading_room(plan_heading(group, plans[k])));
    if (frame.explained) {
      width = std::max<int64_t>(width, svg_band_width(group, plans[k]));
    }
  }
  return std::max<int64_t>(
      width, 2 * svg_margin + text_width(difference.length, note_size));
}

// The row under the key that says how the two plans differ.
void write_difference(output* out, const svg_text& line, int32_t row) {
  out->write("<text class=\"difference\" x=\"");
  out->write_number(svg_margin);
  out->write("\" y=\"");
  out->write_number(row * svg_row + 22);
  out->write("\">");
  out->write(line.text, line.length);
  out->write("</text>");
  out->end_line();
}

}  // namespace

void write_svg(output* out, const crossing_group& group,
               const shown_plan* plans, int32_t count, time_axis axis) {
  const svg_frame frame = make_svg_frame(group, plans, count, axis);
  svg_text difference{{}, 0};
  if (count == 2) add_difference(&difference, plans);
  // The key's rows, and with both plans a row under them that says how
  // they differ.
  const bool banded = frame.explained && has_band(plans, count);
  const int32_t key_rows = banded ? 1 + band_key_rows : 1;
  const int32_t head_rows = count == 2 ? key_rows + 1 : key_rows;
  const int32_t plan_height = plan_rows(group.people, frame.explained);
  const int32_t rows = head_rows + count * plan_height;
  write_root(out, picture_width(group, plans, count, frame, difference),
             rows * svg_row + 8, picture_title(group, plans, count), style);
  write_scale(out, frame);
  write_page(out);
  write_key(out, banded);
  if (count == 2) write_difference(out, difference, key_rows);
  for (int32_t k = 0; k < count; ++k) {
    const int32_t top = (head_rows + k * plan_height) * svg_row;
    write_svg_plan(out, group, plans[k], frame, top);
  }
  out->write("</svg>");
  out->end_line();
}

void write_svg_capacity_one(output* out, int64_t people, const plan_mode* modes,
                            int32_t count) {
  svg_text heading{{}, 0};
  add_plan_name(&heading, modes, count);
  add_group_size(&heading, people, 1);
  constexpr int32_t reason_length =
      static_cast<int32_t>(sizeof capacity_one_text - 1);
  const int64_t width =
      std::max<int64_t>(std::max<int64_t>(600, heading_room(heading)),
                        2 * svg_margin + text_width(reason_length, note_size));
  write_root(out, width, 112, heading, capacity_one_style);
  write_page(out);
  write_svg_heading(out, heading, 0);
  out->write("<text x=\"");
  out->write_number(svg_margin);
  out->write("\" y=\"84\">");
  out->write(capacity_one_text);
  out->write("</text>");
  out->end_line();
  out->write("</svg>");
  out->end_line();
}
