// UTF-8 as the program takes it in people's names and a batch line's ids:
// checked whole, so that no reader decodes one otherwise than the program
// does, searched for the control characters that a terminal or a reader of
// the output would act on, and measured in code points, so that columns of
// names line up on a terminal.

#ifndef RIVER_CROSSING_IO_UTF8_H_
#define RIVER_CROSSING_IO_UTF8_H_

#include <cstdint>

// Whether text[0, length) is well-formed UTF-8: every byte begins a
// sequence or continues one, no sequence is cut short, and none is an
// overlong form, a surrogate or past U+10FFFF.
bool is_valid_utf8(const char* text, int32_t length);

// How many code points the well-formed text[0, length) holds, which is the
// columns that a terminal gives it when it holds no wide or combining
// character.
int32_t count_code_points(const char* text, int32_t length);

// Whether the well-formed text[0, length) holds a control character: one of
// C0 (U+0000 to U+001F), DEL (U+007F) or C1 (U+0080 to U+009F).
// REQUIRES: is_valid_utf8(text, length).
bool holds_control_character(const char* text, int32_t length);

// Whether the well-formed text[0, length) holds one of Unicode's
// noncharacters, U+FDD0 to U+FDEF or the last two code points of a plane,
// which XML 1.0 cannot carry even as references.
// REQUIRES: is_valid_utf8(text, length).
bool holds_noncharacter(const char* text, int32_t length);

#endif  // RIVER_CROSSING_IO_UTF8_H_
