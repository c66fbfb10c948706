#include "io/utf8.h"

namespace {

// The bytes that a sequence may have in one place.
struct byte_range {
  unsigned char low;
  unsigned char high;
};

constexpr byte_range continuation{0x80, 0xbf};

// The length of the sequence that lead begins, or 0 where it begins none:
// a continuation byte, a lead that only an overlong form would use, or one
// past U+10FFFF.
int32_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xc2) return 0;
  if (lead < 0xe0) return 2;
  if (lead < 0xf0) return 3;
  return lead < 0xf5 ? 4 : 0;
}

// The second byte is where overlong forms, surrogates and code points past
// U+10FFFF show; every later byte is a plain continuation.
byte_range second_byte(unsigned char lead) {
  switch (lead) {
    case 0xe0:
      return byte_range{0xa0, 0xbf};
    case 0xed:
      return byte_range{0x80, 0x9f};
    case 0xf0:
      return byte_range{0x90, 0xbf};
    case 0xf4:
      return byte_range{0x80, 0x8f};
    default:
      return continuation;
  }
}

bool is_in(unsigned char byte, const byte_range& range) {
  return byte >= range.low && byte <= range.high;
}

}  // namespace

bool is_valid_utf8(const char* text, int32_t length) {
  for (int32_t at = 0; at < length;) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int32_t size = sequence_length(lead);
    if (size == 0 || size > length - at) return false;
    for (int32_t k = 1; k < size; ++k) {
      const auto byte = static_cast<unsigned char>(text[at + k]);
      if (!is_in(byte, k == 1 ? second_byte(lead) : continuation)) return false;
    }
    at += size;
  }
  return true;
}

int32_t count_code_points(const char* text, int32_t length) {
  int32_t count = 0;
  for (int32_t k = 0; k < length; ++k) {
    if (!is_in(static_cast<unsigned char>(text[k]), continuation)) ++count;
  }
  return count;
}

// C0 and DEL are single bytes; C1 is C2 80 to C2 9F in well-formed UTF-8,
// where a C2 is never the last byte, so no character needs decoding.
bool holds_control_character(const char* text, int32_t length) {
  for (int32_t k = 0; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte < 0x20 || byte == 0x7f) return true;
    if (byte == 0xc2 && static_cast<unsigned char>(text[k + 1]) < 0xa0) {
      return true;
    }
  }
  return false;
}

// Decoded whole, since the noncharacters of the sixteen planes past the
// first share no byte pattern short of the code point's own bits.
bool holds_noncharacter(const char* text, int32_t length) {
  for (int32_t at = 0; at < length;) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int32_t size = sequence_length(lead);
    uint32_t code = size == 1 ? lead : lead & (0x7fu >> size);
    for (int32_t k = 1; k < size; ++k) {
      code = (code << 6) |
             (static_cast<unsigned char>(text[at + k]) & uint32_t{0x3f});
    }
    if ((code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe) {
      return true;
    }
    at += size;
  }
  return false;
}
