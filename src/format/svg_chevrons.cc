#include "format/svg_chevrons.h"

#include "format/svg_scale.h"

namespace {

int64_t smaller(int64_t a, int64_t b) { return a < b ? a : b; }

}  // namespace

// A chevron is a path 6 wide and 12 high, its stroke 2 wide with round
// joins, so it stays within svg_chevron_width and the middle of the band.
// The last keeps as far from the right edge as the first from the left, so
// that a mark over a neighbouring trip leaves them whole.
void write_chevrons(output* out, bool go, const svg_box& box, int32_t top) {
  const int64_t one = power_of_ten(box.decimals);
  const int64_t spare = box.width - svg_chevron_width * one;
  if (spare < 0) return;
  const int64_t inset = smaller(svg_chevron_inset, spare / (2 * one));
  const int64_t count =
      (spare - 2 * inset * one) / (svg_chevron_pitch * one) + 1;
  const int64_t start = box.left + (inset + (go ? 1 : 7)) * one;
  if (go) {
    out->write("<path class=\"chevrons-go\" d=\"M");
  } else {
    out->write("<path class=\"chevrons-return\" d=\"M");
  }
  write_decimal(out, svg_decimal{start, box.decimals});
  out->write(" ");
  out->write_number(top + 6);
  for (int64_t k = 0; k < count; ++k) {
    if (k > 0) out->write("m16-12");
    if (go) {
      out->write("l6 6-6 6");
    } else {
      out->write("l-6 6 6 6");
    }
  }
  out->write("\"/>");
  out->end_line();
}
