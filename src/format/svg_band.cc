/*
 * Draws the row that explains a plan: a rectangle for each cycle, with a title and a label if one
 * fits, and for a shortest plan its words. A cycle's trip indices become positions through the
 * track and then pixels through the frame's scale, so the row lines up with the lanes under either
 * axis. Text is measured from its length before it is drawn. svg_band_width measures the words by
 * a dry run of the writer that write_svg_band uses, so the two calls must change together.
 */
#include "format/svg_band.h"

#include <cstring>

#include "format/person.h"
#include "format/reasons.h"
#include "format/svg_text.h"
#include "io/byte_io.h"
#include "io/number_writer.h"

namespace {

constexpr int32_t band_height = 18;
// The size at which cycle labels and build words are both measured; text drawn larger could
// outgrow the room reckoned for it.
constexpr int32_t words_size = 12;

// Takes everything and counts it, so that words can be measured by
// writing them.
class counting_sink final : public byte_sink {
 public:
  counting_sink() = default;
  counting_sink(const counting_sink&) = delete;
  counting_sink& operator=(const counting_sink&) = delete;
  int32_t write_some(const char* /*data*/, int32_t size,
                     int* /*error*/) override {
    // Reporting the whole size as taken leaves the output nothing to retry, and each byte is
    // counted once.
    count_ += size;
    return size;
  }
  int64_t count() const { return count_; }

 private:
  int64_t count_ = 0;
};

int32_t length_of(const char* words) {
  return static_cast<int32_t>(std::strlen(words));
}

// How a cycle's label reads at its fullest, "shuttle 15 < escort 17,
// shuttle kept", the kept plan first; a tie reads "escort 2 = shuttle 2,
// escort kept", so that a print, which has no titles, still says which.
struct cycle_label {
  cycle_kind kept;
  int64_t kept_cost;
  cycle_kind other;
  int64_t other_cost;
};

// Puts the kept plan's cost first: with shuttle kept, escort 17 and shuttle 15 give shuttle, 15,
// escort, 17.
cycle_label label_of(const cycle_reason& cycle) {
  const bool escort = cycle.kept == cycle_kind::escort;
  return cycle_label{cycle.kept, escort ? cycle.escort : cycle.shuttle,
                     escort ? cycle_kind::shuttle : cycle_kind::escort,
                     escort ? cycle.shuttle : cycle.escort};
}

// Must match write_full character for character. The 12 are its fixed ones: two spaces, three for
// the sign, two for the comma and five for " kept". "shuttle 15 < escort 17, shuttle kept" gives
// 14 + 2 + 6 + 2 + 12 = 36.
int32_t full_length(const cycle_label& label) {
  return 2 * length_of(cycle_name(label.kept)) + digit_count(label.kept_cost) +
         length_of(cycle_name(label.other)) + digit_count(label.other_cost) +
         12;
}

void write_full(output* out, const cycle_label& label) {
  out->write_text(cycle_name(label.kept));
  out->write(" ");
  out->write_number(label.kept_cost);
  // Tests equality alone, so it relies on the kept cost never being the larger. The entity is
  // drawn as one character, which is how full_length counts it.
  out->write_text(label.kept_cost == label.other_cost ? " = " : " &lt; ");
  out->write_text(cycle_name(label.other));
  out->write(" ");
  out->write_number(label.other_cost);
  out->write(", ");
  out->write_text(cycle_name(label.kept));
  out->write(" kept");
}

// Where a cycle goes along the axis.
struct axis_span {
  int64_t from;
  int64_t to;
};

// The label says as much as the cycle's span holds: the costs and the
// choice, the choice alone, or nothing, which the title still says.
void write_cycle_label(output* out, const cycle_reason& cycle,
                       const svg_scale& scale, const axis_span& along,
                       int32_t y) {
  const cycle_label label = label_of(cycle);
  const int64_t span = along.to - along.from;
  const bool full = !narrower_than(
      scale, span, text_width(full_length(label), words_size) + 4);
  if (!full &&
      narrower_than(
          scale, span,
          text_width(length_of(cycle_name(label.kept)), words_size) + 4)) {
    return;
  }
  out->write("<text class=\"cycle-label\" x=\"");
  // milli_x takes twice the position, so the sum of both ends is the middle without halving: 10
  // and 31 give 41, which stands at 20.5.
  write_decimal(out, svg_decimal{milli_x(scale, along.from + along.to), 3});
  out->write("\" y=\"");
  out->write_number(y);
  out->write("\">");
  if (full) {
    write_full(out, label);
  } else {
    out->write_text(cycle_name(label.kept));
  }
  out->write("</text>");
  out->end_line();
}

void write_band_cycle(output* out, const crossing_group& group,
                      const plan_reasons& reasons, int32_t k,
                      const svg_scale& scale, const svg_track& track,
                      int32_t top) {
  const cycle_reason& cycle = reasons.cycles[k];
  const int64_t from = track.at[cycle.first_trip];
  // The entry after the cycle's last trip is where that trip ends: first_trip 4 with 4 trips runs
  // from at[4] to at[8].
  const int64_t to = track.at[cycle.first_trip + cycle.trips];
  out->write_text(cycle.kept == cycle_kind::escort
                      ? "<rect class=\"cycle cycle-escort\" x=\""
                      : "<rect class=\"cycle cycle-shuttle\" x=\"");
  write_x(out, scale, from);
  out->write("\" y=\"");
  out->write_number(top);
  out->write("\" width=\"");
  write_span(out, scale, to - from);
  out->write("\" height=\"");
  out->write_number(band_height);
  out->write("\"><title>");
  write_cycle_reason(out, group, reasons, k, write_svg_person);
  out->write("</title></rect>");
  out->end_line();
  // Written after the rectangle, since SVG paints later elements on top.
  write_cycle_label(out, cycle, scale, {from, to}, top + 13);
}

}  // namespace

int64_t svg_band_width(const crossing_group& group, const shown_plan& plan) {
  // Cycle labels are shortened or dropped to fit their spans, so the build words alone can ask for
  // width.
  if (plan.mode != plan_mode::shortest) return 0;
  counting_sink counter;
  output words(&counter, flush_mode::when_full);
  write_build_reason(&words, group, *plan.list, *plan.reasons, write_person);
  // The output buffers, so without this flush the count could miss the last bytes.
  words.flush();
  return 2 * svg_margin +
         text_width(static_cast<int32_t>(counter.count()), words_size);
}

void write_svg_band(output* out, const crossing_group& group,
                    const shown_plan& plan, const svg_frame& frame,
                    const svg_track& track, int32_t lanes_top) {
  // Leaves 16 pixels under the band for the trip numbers: with lanes_top 100 the band runs from 66
  // to 84, and the numbers' baseline is 98.
  const int32_t top = lanes_top - 16 - band_height;
  out->write("<g class=\"reasons\">");
  out->end_line();
  const plan_reasons& reasons = *plan.reasons;
  if (plan.mode == plan_mode::shortest) {
    out->write("<text class=\"reason\" x=\"");
    out->write_number(svg_margin);
    out->write("\" y=\"");
    out->write_number(top + 13);
    out->write("\">");
    write_build_reason(out, group, *plan.list, reasons, write_svg_person);
    out->write("</text>");
    out->end_line();
  }
  if (reasons.cycle_count > 0) {
    out->write("<text class=\"axis-heading\" x=\"");
    out->write_number(frame.scale.left - 10);
    out->write("\" y=\"");
    out->write_number(top + 13);
    out->write("\">cycles</text>");
    out->end_line();
  }
  for (int32_t k = 0; k < reasons.cycle_count; ++k) {
    write_band_cycle(out, group, reasons, k, frame.scale, track, top);
  }
  out->write("</g>");
  out->end_line();
}
