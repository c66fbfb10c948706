#include "io/number_reader.h"

#include <cstring>

namespace {

// The C locale's whitespace, spelled out so that no locale can widen it.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What a scan has seen of one token so far.  No count of its characters is
// kept: a token may be longer than any count holds.
struct number_scan {
  bool started = false;  // a sign can come only before this is set
  bool negative = false;
  bool any_digit = false;
  int64_t magnitude = 0;  // stops growing once it is out of range
};

int64_t limit_of(const number_scan& scan) {
  return scan.negative ? 2147483648LL : 2147483647LL;
}

// Takes characters from [begin, end) while they can still belong to a whole
// number, and returns where it stopped; a token may be scanned in pieces.
// Once the magnitude is past the limit it stops growing, so no run of digits
// is long enough to overflow it.  A sign counts only as the first character
// of the token.
const char* scan_number(number_scan* scan, const char* begin, const char* end) {
  const char* at = begin;
  if (!scan->started && at != end && (*at == '-' || *at == '+')) {
    scan->negative = *at++ == '-';
  }
  const char* digits = at;
  const int64_t limit = limit_of(*scan);
  int64_t magnitude = scan->magnitude;
  for (; at != end && is_digit(*at); ++at) {
    if (magnitude <= limit) magnitude = magnitude * 10 + (*at - '0');
  }
  scan->any_digit = scan->any_digit || at != digits;
  scan->magnitude = magnitude;
  scan->started = scan->started || at != begin;
  return at;
}

// What the token scanned makes, given whether it ended where the scan
// stopped (at a separator or the end of the text).
read_status finish_number(const number_scan& scan, bool ended, int32_t* value) {
  if (!scan.any_digit || !ended) return read_status::not_a_number;
  if (scan.magnitude > limit_of(scan)) return read_status::out_of_range;
  *value =
      static_cast<int32_t>(scan.negative ? -scan.magnitude : scan.magnitude);
  return read_status::ok;
}

// Scans from the input's next byte as far as a number can go, across
// blocks.  Returns true where it stopped before a byte, which stays unused,
// and false at the end of the input or where a read failed.
bool scan_input(input* in, number_scan* scan) {
  for (;;) {
    const char* stop = scan_number(scan, in->begin(), in->end());
    in->use(static_cast<int32_t>(stop - in->begin()));
    if (stop != in->end()) return true;
    if (!in->fill()) return false;
  }
}

// What a token that ran to the end of the input makes.  A read that failed
// may have cut it short.
read_status finish_at_end(const input& in, const number_scan& scan,
                          int32_t* value) {
  return in.error() != 0 ? read_status::failed
                         : finish_number(scan, true, value);
}

bool ends_at(const token_ends& ends, char c) {
  return ends.marked[static_cast<unsigned char>(c)];
}

// Copies bytes into the name as far as it has room, and counts them as far
// as one past its room, so that no token is too long to count.
void add_to_name(token_name* name, const char* begin, const char* end) {
  for (const char* at = begin; at != end && name->length <= max_name_bytes;
       ++at) {
    if (name->length < max_name_bytes) name->text[name->length] = *at;
    ++name->length;
  }
}

// What a token read as a name or a number so far would be.  Which of the
// two it is shows only at its end, or at its first '=', so it is scanned as
// both at once.
struct name_or_number {
  token_name* name;
  number_scan scan;
  bool number_broken = false;  // a byte was seen that no number holds
};

// Scans from the input's next byte up to the first '=' or the token's end,
// across blocks.  Returns true where it stopped before a byte, which stays
// unused, and false at the end of the input or where a read failed.  Each
// block is scanned as a number first, and its bytes are looked at one by
// one, and kept, only once it is none or runs on into the next block.
bool scan_name_or_number(input* in, const token_ends& ends,
                         name_or_number* token) {
  for (;;) {
    const char* stop = in->begin();
    if (!token->number_broken) {
      stop = scan_number(&token->scan, in->begin(), in->end());
      token->number_broken = stop != in->end() && !ends_at(ends, *stop);
    }
    if (token->number_broken) {
      while (stop != in->end() && *stop != '=' && !ends_at(ends, *stop)) ++stop;
    }
    if (token->number_broken || stop == in->end()) {
      add_to_name(token->name, in->begin(), stop);
    }
    in->use(static_cast<int32_t>(stop - in->begin()));
    if (stop != in->end()) return true;
    if (!in->fill()) return false;
  }
}

}  // namespace

read_status read_word(const char* word, int32_t* value) {
  number_scan scan;
  const char* end = word + std::strlen(word);
  return finish_number(scan, scan_number(&scan, word, end) == end, value);
}

read_status read_number(input* in, int32_t* value) {
  if (!in->skip_while(is_space)) {
    return in->error() != 0 ? read_status::failed : read_status::missing;
  }
  number_scan scan;
  if (!scan_input(in, &scan)) return finish_at_end(*in, scan, value);
  return finish_number(scan, is_space(*in->begin()), value);
}

read_status read_token(input* in, const token_ends& ends, int32_t* value) {
  if (const char* end =
          read_short_number(in->begin(), in->end(), ends, value)) {
    in->use(static_cast<int32_t>(end - in->begin()));
    return read_status::ok;
  }
  number_scan scan;
  if (!scan_input(in, &scan)) return finish_at_end(*in, scan, value);
  if (ends_at(ends, *in->begin())) return finish_number(scan, true, value);
  in->skip_while([&ends](char c) { return !ends_at(ends, c); });
  return in->error() != 0 ? read_status::failed : read_status::not_a_number;
}

read_status read_named_token(input* in, const token_ends& ends,
                             token_name* name, int32_t* value) {
  name->given = false;
  name->length = 0;
  // Most tokens are numbers that end within the block they begin in, and
  // they are read as read_token reads them.
  if (const char* end =
          read_short_number(in->begin(), in->end(), ends, value)) {
    in->use(static_cast<int32_t>(end - in->begin()));
    return read_status::ok;
  }
  number_scan scan;
  const char* stop = scan_number(&scan, in->begin(), in->end());
  if (stop != in->end() && ends_at(ends, *stop)) {
    in->use(static_cast<int32_t>(stop - in->begin()));
    return finish_number(scan, true, value);
  }
  name_or_number token{name, number_scan{}};
  if (!scan_name_or_number(in, ends, &token)) {
    return in->error() != 0
               ? read_status::failed
               : finish_number(token.scan, !token.number_broken, value);
  }
  if (*in->begin() != '=') {
    return finish_number(token.scan, !token.number_broken, value);
  }
  name->given = true;
  in->use(1);
  if (!in->fill()) {
    return in->error() != 0 ? read_status::failed : read_status::not_a_number;
  }
  if (ends_at(ends, *in->begin())) return read_status::not_a_number;
  return read_token(in, ends, value);
}
