#include "format/svg_scale.h"

namespace {

// Trailing zeros of the units say nothing, so fewer decimals say the same.
svg_scale shortest(svg_scale scale) {
  while (scale.decimals > 0 && scale.units % 10 == 0) {
    scale.units /= 10;
    --scale.decimals;
  }
  return scale;
}

}  // namespace

// Neighbouring steps differ by at most a quarter, so the plot takes at
// least three quarters of the width it is given.
svg_scale choose_scale(const svg_plot& plot, int64_t total) {
  static const int64_t steps[] = {800, 600, 500, 400, 300,
                                  250, 200, 150, 120, 100};
  for (int32_t decimals = 0; decimals <= max_scale_decimals; ++decimals) {
    for (const int64_t units : steps) {
      if (total * units <= plot.width * power_of_ten(decimals)) {
        return shortest(svg_scale{plot.left, units, decimals});
      }
    }
  }
  return shortest(svg_scale{plot.left, 100, max_scale_decimals});
}

void write_decimal(output* out, const svg_decimal& number) {
  const int32_t decimals = number.decimals;
  const int64_t one = power_of_ten(decimals);
  out->write_number(number.value / one);
  int64_t fraction = number.value % one;
  if (fraction == 0) return;
  char digits[max_scale_decimals];
  int32_t length = decimals;
  for (int32_t k = decimals - 1; k >= 0; --k) {
    digits[k] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  while (digits[length - 1] == '0') --length;
  out->write(".", 1);
  out->write(digits, length);
}

void write_x(output* out, const svg_scale& scale, int64_t clock) {
  const int64_t left = scale.left * power_of_ten(scale.decimals);
  write_decimal(out, svg_decimal{left + clock * scale.units, scale.decimals});
}

void write_span(output* out, const svg_scale& scale, int64_t span) {
  write_decimal(out, svg_decimal{span * scale.units, scale.decimals});
}

int64_t pixel_x(const svg_scale& scale, int64_t clock) {
  return scale.left + clock * scale.units / power_of_ten(scale.decimals);
}

// A thousandth of a pixel is three decimals, so a finer scale divides and a
// coarser one multiplies, each in one step that stays inside 64 bits.
int64_t milli_x(const svg_scale& scale, int64_t half_clock) {
  constexpr int32_t milli_decimals = 3;
  const int64_t along = half_clock * scale.units;
  const int64_t left = scale.left * power_of_ten(milli_decimals);
  if (scale.decimals >= milli_decimals) {
    return left + along / (2 * power_of_ten(scale.decimals - milli_decimals));
  }
  return left + along * power_of_ten(milli_decimals - scale.decimals) / 2;
}

bool narrower_than(const svg_scale& scale, int64_t span, int32_t pixels) {
  return span * scale.units < pixels * power_of_ten(scale.decimals);
}

int64_t power_of_ten(int32_t exponent) {
  int64_t value = 1;
  for (int32_t k = 0; k < exponent; ++k) value *= 10;
  return value;
}

int64_t tick_step(const svg_scale& scale, int32_t gap) {
  const int64_t needed = gap * power_of_ten(scale.decimals);
  static const int64_t multiples[] = {1, 2, 5};
  for (int64_t ten = 1;; ten *= 10) {
    for (const int64_t m : multiples) {
      if (m * ten * scale.units >= needed) return m * ten;
    }
  }
}
