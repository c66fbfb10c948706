#include "app/line_id.h"

#include <cstdint>

#include "io/utf8.h"

// Bad UTF-8 is named before a control character wherever each stands, so
// that an id has one fault whichever of them comes first.
id_fault check_id(const char* text, int32_t length) {
  if (length > max_id_bytes) return id_fault::too_long;
  if (!is_valid_utf8(text, length)) return id_fault::not_utf8;
  if (holds_control_character(text, length)) {
    return id_fault::control_character;
  }
  return id_fault::none;
}
