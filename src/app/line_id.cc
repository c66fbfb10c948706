#include "app/line_id.h"

#include <cstdint>

namespace {

// What decoding one character found: its code point, and its length in
// bytes, 0 where the bytes are no UTF-8.
struct decoded {
  int32_t code_point;
  int32_t length;
};

bool is_continuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The length that a lead byte announces and the least code point that
// needs that length, so that an overlong form is caught; 0 for a byte
// that cannot lead.
decoded lead_of(unsigned char byte) {
  if (byte < 0x80) return decoded{byte, 1};
  if ((byte & 0xe0) == 0xc0) return decoded{byte & 0x1f, 2};
  if ((byte & 0xf0) == 0xe0) return decoded{byte & 0x0f, 3};
  if ((byte & 0xf8) == 0xf0) return decoded{byte & 0x07, 4};
  return decoded{0, 0};
}

// Decodes the character that text begins with, of the length bytes left.
decoded decode(const unsigned char* text, int32_t length) {
  static const int32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  decoded d = lead_of(text[0]);
  if (d.length == 0 || d.length > length) return decoded{0, 0};
  for (int32_t k = 1; k < d.length; ++k) {
    if (!is_continuation(text[k])) return decoded{0, 0};
    d.code_point = (d.code_point << 6) | (text[k] & 0x3f);
  }
  const bool surrogate = d.code_point >= 0xd800 && d.code_point <= 0xdfff;
  if (d.code_point < least[d.length] || surrogate || d.code_point > 0x10ffff) {
    return decoded{0, 0};
  }
  return d;
}

bool is_control(int32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7f && code_point <= 0x9f);
}

}  // namespace

// Bad UTF-8 is named before a control character wherever each stands, so
// that an id has one fault whichever of them comes first.
id_fault check_id(const char* text, int32_t length) {
  if (length > max_id_bytes) return id_fault::too_long;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  bool control = false;
  for (int32_t at = 0; at < length;) {
    const decoded d = decode(bytes + at, length - at);
    if (d.length == 0) return id_fault::not_utf8;
    control = control || is_control(d.code_point);
    at += d.length;
  }
  return control ? id_fault::control_character : id_fault::none;
}
