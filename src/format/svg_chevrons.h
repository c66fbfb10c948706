// The direction marks of a picture: chevrons that point right on a trip
// across and left on a trip back, so that a grey print tells the two apart.
// Each box draws its own, whole and from its own left edge, rather than
// showing a pattern laid over the page that its edges would cut up.

#ifndef RIVER_CROSSING_FORMAT_SVG_CHEVRONS_H_
#define RIVER_CROSSING_FORMAT_SVG_CHEVRONS_H_

#include <cstdint>

#include "io/output.h"

// What one chevron takes along x, its stroke and all.
constexpr int32_t svg_chevron_width = 8;
// From one chevron of a box to the next.
constexpr int32_t svg_chevron_pitch = 16;
// How far in from a box's edges the chevrons keep, where the box is wide
// enough.
constexpr int32_t svg_chevron_inset = 5;

// A box along x, its left edge and its width in value / 10^decimals pixels.
struct svg_box {
  int64_t left;
  int64_t width;
  int32_t decimals;
};

// The marks drawn over a band, which its chevrons keep clear of: count of
// them, in order, the k-th from lefts[k], each width wide, in thousandths
// of a pixel.
struct svg_cover {
  const int64_t* lefts;
  int32_t count;
  int64_t width;
};

// Writes one path with as many whole chevrons as the box holds
// svg_chevron_inset in from either edge, the first that far from the left;
// one nearer the edges in a box that holds none so; nothing in a box
// narrower than one chevron.  A chevron that a mark of cover would cut is
// left out, and so is the path where that leaves none.
// REQUIRES: box.left and box.width >= 0; 0 <= box.decimals <= 14; the box's
// band goes from y = top 24 down.
void write_chevrons(output* out, bool go, const svg_box& box, int32_t top,
                    const svg_cover& cover);

#endif  // RIVER_CROSSING_FORMAT_SVG_CHEVRONS_H_
