// How a picture maps clock time to x: x = left + clock * scale, where the
// scale is a whole number of units over a power of ten.  Every coordinate is
// then a finite decimal, worked out in integers and printed exactly, so the
// picture is the same on every platform and a reader can check it exactly.

#ifndef RIVER_CROSSING_FORMAT_SVG_SCALE_H_
#define RIVER_CROSSING_FORMAT_SVG_SCALE_H_

#include <cstdint>

#include "io/output.h"

// What a picture's x runs along: the clock, or the trips done, one equal
// column a trip, for which the clock below is read as the trips done.
enum class time_axis { clock, trips };

struct svg_scale {
  int32_t left;      // the x of clock 0
  int64_t units;     // the scale is units / 10^decimals pixels a time unit
  int32_t decimals;  // from 0 to max_scale_decimals
};

// Enough decimals for the smallest scale that a total of 50 people's
// longest plan at the largest times needs.
constexpr int32_t max_scale_decimals = 14;

// Where the time axis may go: from x = left, at most width pixels long.
struct svg_plot {
  int32_t left;
  int32_t width;
};

// A number written as value / 10^decimals.
struct svg_decimal {
  int64_t value;
  int32_t decimals;
};

// The largest scale of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of
// ten, and at most 800, that fits total into the plot.
// REQUIRES: 0 <= total <= 10^12; 1 <= plot.width <= 10000;
// 0 <= plot.left <= 10000.
svg_scale choose_scale(const svg_plot& plot, int64_t total);

// Writes the number in plain decimal, with no trailing zeros.
// REQUIRES: number.value >= 0; 0 <= number.decimals <= max_scale_decimals.
void write_decimal(output* out, const svg_decimal& number);

// Writes the x of clock, exactly.
void write_x(output* out, const svg_scale& scale, int64_t clock);

// Writes the width of span time units, exactly.
void write_span(output* out, const svg_scale& scale, int64_t span);

// The x of clock, rounded down to a whole pixel.
int64_t pixel_x(const svg_scale& scale, int64_t clock);

// The x of half_clock / 2, in thousandths of a pixel rounded down: the grid
// that what is drawn apart from the scale, such as marks, is laid out on.
// REQUIRES: 0 <= half_clock <= 2 * the total that chose the scale.
int64_t milli_x(const svg_scale& scale, int64_t half_clock);

// Whether span time units are narrower than pixels at this scale.
// REQUIRES: 0 <= span <= the total that chose the scale; 0 <= pixels <= 10000.
bool narrower_than(const svg_scale& scale, int64_t span, int32_t pixels);

// 10^exponent.
// REQUIRES: 0 <= exponent <= 18.
int64_t power_of_ten(int32_t exponent);

// The step between labelled ticks: 1, 2 or 5 times a power of ten time
// units, the smallest that puts ticks at least gap pixels apart.
int64_t tick_step(const svg_scale& scale, int32_t gap);

#endif  // RIVER_CROSSING_FORMAT_SVG_SCALE_H_
