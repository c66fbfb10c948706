#include "format/svg_chevrons.h"

#include <algorithm>

#include "format/svg_scale.h"

namespace {

// A mark's edge is a pixel wide, half of it outside the mark, and its place
// is rounded, so a chevron keeps a pixel away.
constexpr int64_t clearance = 1000;

int64_t in_thousandths(int64_t value, int32_t decimals) {
  if (decimals >= 3) return value / power_of_ten(decimals - 3);
  return value * power_of_ten(3 - decimals);
}

// Whether a mark of cover, from the first that may, cuts the chevron that
// begins at left; moves first past the marks wholly before it.
bool cut(const svg_cover& cover, int32_t* first, int64_t left) {
  const int64_t right = left + svg_chevron_width * int64_t{1000};
  while (*first < cover.count &&
         cover.lefts[*first] + cover.width + clearance <= left) {
    ++*first;
  }
  return *first < cover.count && cover.lefts[*first] - clearance < right;
}

// The first mark of cover that ends, with its clearance, right of x; the
// marks are in order, so a box finds its own without walking those before.
int32_t first_mark_from(const svg_cover& cover, int64_t x) {
  int32_t low = 0;
  int32_t high = cover.count;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (cover.lefts[middle] + cover.width + clearance <= x) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

void write_chevron(output* out, bool go) {
  if (go) {
    out->write("l6 6-6 6");
  } else {
    out->write("l-6 6 6 6");
  }
}

}  // namespace

// A chevron is a path 6 wide and 12 high, its stroke 2 wide with round
// joins, so it stays within svg_chevron_width and the middle of the band.
// The last keeps as far from the right edge as the first from the left, so
// that a mark over a neighbouring trip leaves them whole.
void write_chevrons(output* out, bool go, const svg_box& box, int32_t top,
                    const svg_cover& cover) {
  const int64_t one = power_of_ten(box.decimals);
  const int64_t spare = box.width - svg_chevron_width * one;
  if (spare < 0) return;
  const int64_t inset = std::min<int64_t>(svg_chevron_inset, spare / (2 * one));
  const int64_t count =
      (spare - 2 * inset * one) / (svg_chevron_pitch * one) + 1;
  int32_t first_mark =
      first_mark_from(cover, in_thousandths(box.left, box.decimals));
  int64_t drawn = -1;  // the last chevron drawn
  for (int64_t k = 0; k < count; ++k) {
    const int64_t left = box.left + (inset + k * svg_chevron_pitch) * one;
    if (cut(cover, &first_mark, in_thousandths(left, box.decimals))) continue;
    if (drawn < 0) {
      if (go) {
        out->write("<path class=\"chevrons-go\" d=\"M");
      } else {
        out->write("<path class=\"chevrons-return\" d=\"M");
      }
      write_decimal(out, svg_decimal{left + (go ? 1 : 7) * one, box.decimals});
      out->write(" ");
      out->write_number(top + 6);
    } else {
      out->write("m");
      out->write_number((k - drawn) * svg_chevron_pitch);
      out->write("-12");
    }
    write_chevron(out, go);
    drawn = k;
  }
  if (drawn < 0) return;
  out->write("\"/>");
  out->end_line();
}
