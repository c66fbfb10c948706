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
