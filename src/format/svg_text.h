// A line of a picture's text made up before it is written, so that its
// length can size the picture first.

#ifndef RIVER_CROSSING_FORMAT_SVG_TEXT_H_
#define RIVER_CROSSING_FORMAT_SVG_TEXT_H_

#include <cstdint>

#include "io/output.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"

// How far the picture's text keeps from its left edge, and its lanes and
// axis from the right edge.
constexpr int32_t svg_margin = 20;

struct svg_text {
  char text[160];
  int32_t length;
};

// Adds NUL-terminated words, or a number in plain decimal.
// REQUIRES: room for them in text.
void add_words(svg_text* line, const char* words);
void add_number(svg_text* line, int64_t value);

// "Greedy plan" or "Shortest plan", or both plans' names for two, as in
// "Greedy and shortest plans".
void add_plan_name(svg_text* line, const plan_mode* modes, int32_t count);

// ": 5 people, boat of 3", or ": 1 person, ...".
void add_group_size(svg_text* line, int64_t people, int32_t capacity);

// The line that says how two plans' totals differ: "The shortest plan takes
// 5 less: 23 against 28.", or "Both plans take 23." when they are equally
// long.  The text and the table end with it, and a picture shows it.
void add_difference(svg_text* line, const shown_plan* plans);

// A width in pixels that holds this many characters at this font size, for
// the digits and letters of a sans-serif font.
int32_t text_width(int32_t characters, int32_t font_size);

// A width in pixels that holds the line at this font size in the sans-serif
// fonts that draw the picture, whatever its characters: an upper bound, for
// text that is right-aligned against the picture's left edge.
// REQUIRES: the line well-formed UTF-8.
int32_t text_width_of(const svg_text& line, int32_t font_size);

#endif  // RIVER_CROSSING_FORMAT_SVG_TEXT_H_
