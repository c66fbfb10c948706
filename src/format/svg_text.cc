#include "format/svg_text.h"

#include "io/number_writer.h"

void add_words(svg_text* line, const char* words) {
  for (; *words != '\0'; ++words) line->text[line->length++] = *words;
}

void add_number(svg_text* line, int64_t value) {
  line->length += format_number(value, line->text + line->length);
}

// A heading begins with a capital, where the plan's name has none.
void add_plan_name(svg_text* line, const plan_mode* modes, int32_t count) {
  const int32_t first = line->length;
  if (count == 2) {
    add_words(line, plan_name(modes[0]));
    add_words(line, " and ");
    add_words(line, plan_name(modes[1]));
    add_words(line, " plans");
  } else {
    add_words(line, plan_name(modes[0]));
    add_words(line, " plan");
  }
  line->text[first] = static_cast<char>(line->text[first] - 'a' + 'A');
}

void add_group_size(svg_text* line, int64_t people, int32_t capacity) {
  add_words(line, ": ");
  add_number(line, people);
  add_words(line, people == 1 ? " person, boat of " : " people, boat of ");
  add_number(line, capacity);
}

void add_difference(svg_text* line, const shown_plan* plans) {
  if (plans[0].total == plans[1].total) {
    add_words(line, "Both plans take ");
    add_number(line, plans[0].total);
    add_words(line, ".");
    return;
  }
  const bool second_shorter = plans[1].total < plans[0].total;
  const shown_plan& shorter = plans[second_shorter ? 1 : 0];
  const shown_plan& longer = plans[second_shorter ? 0 : 1];
  add_words(line, "The ");
  add_words(line, plan_name(shorter.mode));
  add_words(line, " plan takes ");
  add_number(line, longer.total - shorter.total);
  add_words(line, " less: ");
  add_number(line, shorter.total);
  add_words(line, " against ");
  add_number(line, longer.total);
  add_words(line, ".");
}

// Nine in sixteen of the font size is about the widest digit; letters
// average less, so text measured so never runs past its room.
int32_t text_width(int32_t characters, int32_t font_size) {
  return (characters * font_size * 9 + 15) / 16;
}

namespace {

// The widest advance, in sixteenths of an em, of each ASCII character in
// DejaVu Sans and Liberation Sans (Arial's widths); a lead byte stands for
// the widest character it begins in those fonts, and at least the em of a
// CJK font's character, and a continuation byte adds nothing.  Controls,
// which names cannot hold, count as an em.
constexpr uint8_t sixteenths[256] = {
    16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,  // 00
    16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,  // 10
    6,  7,  8,  14, 11, 16, 13, 5,  7,  7,  8,  14, 6,  6,  6,  6,   // 20
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 6,  6,  14, 14, 14, 9,   // 30
    17, 11, 11, 12, 13, 11, 10, 13, 13, 5,  8,  11, 9,  14, 12, 13,  // 40
    11, 13, 12, 11, 10, 12, 11, 16, 11, 11, 11, 7,  6,  7,  14, 9,   // 50
    8,  10, 11, 9,  11, 10, 6,  11, 11, 5,  5,  10, 5,  16, 11, 10,  // 60
    11, 11, 7,  9,  7,  11, 10, 14, 10, 10, 9,  11, 6,  11, 14, 16,  // 70
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 80
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 90
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // A0
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // B0
    0,  0,  16, 16, 16, 18, 16, 23, 16, 16, 17, 16, 16, 16, 16, 16,  // C0
    18, 19, 18, 18, 19, 16, 16, 16, 20, 17, 20, 16, 16, 16, 16, 16,  // D0
    17, 27, 28, 16, 16, 16, 16, 16, 16, 16, 22, 16, 16, 16, 16, 25,  // E0
    26, 16, 16, 16, 16, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // F0
};

}  // namespace

int32_t text_width_of(const svg_text& line, int32_t font_size) {
  int32_t total = 0;
  for (int32_t k = 0; k < line.length; ++k) {
    total += sixteenths[static_cast<unsigned char>(line.text[k])];
  }
  return (total * font_size + 15) / 16;
}
