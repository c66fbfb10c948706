// The id that begins every group line of a batch under --id, which the
// line's answers repeat, so that the answers of a batch cut into pieces can
// be joined back to their lines by key.

#ifndef RIVER_CROSSING_APP_LINE_ID_H_
#define RIVER_CROSSING_APP_LINE_ID_H_

#include <cstdint>

// The most bytes an id may have, and so the room that one line's id is
// read into.
constexpr int32_t max_id_bytes = 64;

// Why a line is refused for its id, or none.
enum class id_fault {
  none,
  empty,              // the line begins with a comma, which ends it at once
  too_long,           // more than max_id_bytes bytes
  not_utf8,           // not valid UTF-8
  control_character,  // U+0000 to U+001F, U+007F or U+0080 to U+009F
  alone,  // the line ends after it, with no capacity: the id is kept
};

// Checks an id of length bytes: not too long, then valid UTF-8 and no
// control character, as io/utf8.h has them for names too.  A noncharacter
// is taken.  No separator can be in it, since a separator ends it.
// REQUIRES: 1 <= length; text holds the first length bytes, or
// max_id_bytes of them when length is more.
id_fault check_id(const char* text, int32_t length);

#endif  // RIVER_CROSSING_APP_LINE_ID_H_
