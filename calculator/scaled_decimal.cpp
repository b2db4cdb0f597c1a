#include "calculator/scaled_decimal.h"

#include <cassert>

#include "calculator/decimal_rounding.h"

namespace zirkulon {
namespace {

using Magnitude = ScaledDecimal::Magnitude;
using detail::kGuardScale;
using detail::ToWide;
using detail::WideMagnitude;
using detail::WidePowerOfTen;

constexpr int kMaxPowerIn128 = 38;

constexpr int DigitCount(Magnitude magnitude) {
  int digits = 1;
  for (; magnitude >= 10; magnitude /= 10) ++digits;
  return digits;
}
// The largest magnitude has as many digits as the precision names.
static_assert(DigitCount(ScaledDecimal::kMagnitudeLimit - 1) == kSignificantDigits);

constexpr Magnitude PowerOfTen(int exponent) {
  Magnitude power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// |value| * 10^shift with overflow detection; false when it does not fit in 128 bits.
bool ShiftLeftDecimal(Magnitude value, int shift, Magnitude& shifted) {
  if (shift > kMaxPowerIn128) {
    shifted = 0;
    return value == 0;
  }
  return !__builtin_mul_overflow(value, PowerOfTen(shift), &shifted);
}

ScaledDecimal Negated(const ScaledDecimal& value) {
  return ScaledDecimal::FromParts(value.magnitude(), value.scale(), !value.negative()).value();
}

// Signed sum of two magnitudes at a common scale, exact in the wide type.
Outcome<ScaledDecimal> AddAtScale(const WideMagnitude& a, bool a_negative, const WideMagnitude& b,
                                  bool b_negative, int scale) {
  WideMagnitude sum;
  bool negative = a_negative;
  if (a_negative == b_negative) {
    sum = a + b;
  } else if (a >= b) {
    sum = a - b;
  } else {
    sum = b - a;
    negative = b_negative;
  }
  return detail::RoundToDecimal(sum * WidePowerOfTen(kGuardScale - scale), false, negative);
}

}  // namespace

Outcome<ScaledDecimal> ScaledDecimal::FromParts(Magnitude magnitude, int scale, bool negative) {
  if (scale < 0) {
    if (!ShiftLeftDecimal(magnitude, -scale, magnitude)) return NumberError::kOutOfRange;
    scale = 0;
  }
  while (scale > 0 && magnitude % 10 == 0) {
    magnitude /= 10;
    --scale;
  }
  if (magnitude == 0) scale = 0;
  if (magnitude >= kMagnitudeLimit || scale > kMaxScale) return NumberError::kOutOfRange;
  ScaledDecimal value;
  value.magnitude_ = magnitude;
  value.scale_ = static_cast<std::uint8_t>(scale);
  value.negative_ = negative && magnitude != 0;
  return value;
}

Outcome<ScaledDecimal> Add(const ScaledDecimal& a, const ScaledDecimal& b) {
  const int scale = a.scale() > b.scale() ? a.scale() : b.scale();
  Magnitude a_aligned = 0;
  Magnitude b_aligned = 0;
  constexpr Magnitude kHalfRange = Magnitude{1} << 126;
  if (ShiftLeftDecimal(a.magnitude(), scale - a.scale(), a_aligned) &&
      ShiftLeftDecimal(b.magnitude(), scale - b.scale(), b_aligned) && a_aligned < kHalfRange &&
      b_aligned < kHalfRange) {
    // Common case: the exact sum fits the type at the operands' scale, so no rounding happens.
    Magnitude sum = 0;
    bool negative = a.negative();
    if (a.negative() == b.negative()) {
      sum = a_aligned + b_aligned;
    } else if (a_aligned >= b_aligned) {
      sum = a_aligned - b_aligned;
    } else {
      sum = b_aligned - a_aligned;
      negative = b.negative();
    }
    if (sum < ScaledDecimal::kMagnitudeLimit) return ScaledDecimal::FromParts(sum, scale, negative);
  }
  return AddAtScale(ToWide(a.magnitude()) * WidePowerOfTen(scale - a.scale()), a.negative(),
                    ToWide(b.magnitude()) * WidePowerOfTen(scale - b.scale()), b.negative(), scale);
}

Outcome<ScaledDecimal> Subtract(const ScaledDecimal& a, const ScaledDecimal& b) {
  return Add(a, Negated(b));
}

Outcome<ScaledDecimal> Multiply(const ScaledDecimal& a, const ScaledDecimal& b) {
  const bool negative = a.negative() != b.negative();
  const int scale = a.scale() + b.scale();
  Magnitude product = 0;
  if (scale <= ScaledDecimal::kMaxScale &&
      !__builtin_mul_overflow(a.magnitude(), b.magnitude(), &product) &&
      product < ScaledDecimal::kMagnitudeLimit) {
    return ScaledDecimal::FromParts(product, scale, negative);  // exact, nothing to round
  }
  const WideMagnitude wide_product = ToWide(a.magnitude()) * ToWide(b.magnitude());
  if (scale <= kGuardScale) {
    return detail::RoundToDecimal(wide_product * WidePowerOfTen(kGuardScale - scale), false,
                                  negative);
  }
  WideMagnitude scaled;
  WideMagnitude dropped;
  divide_qr(wide_product, WidePowerOfTen(scale - kGuardScale), scaled, dropped);
  return detail::RoundToDecimal(scaled, dropped != 0, negative);
}

Outcome<ScaledDecimal> Divide(const ScaledDecimal& a, const ScaledDecimal& b) {
  assert(!b.IsZero());
  if (a.IsZero()) return ScaledDecimal{};
  // (ma / 10^sa) / (mb / 10^sb) * 10^guard = ma * 10^(guard + sb - sa) / mb, exponent >= 1.
  const WideMagnitude dividend =
      ToWide(a.magnitude()) * WidePowerOfTen(kGuardScale + b.scale() - a.scale());
  WideMagnitude scaled;
  WideMagnitude remainder;
  divide_qr(dividend, ToWide(b.magnitude()), scaled, remainder);
  return detail::RoundToDecimal(scaled, remainder != 0, a.negative() != b.negative());
}

ScaledDecimal Floor(const ScaledDecimal& value) {
  const Magnitude unit = PowerOfTen(value.scale());
  Magnitude whole = value.magnitude() / unit;
  if (value.negative() && value.magnitude() % unit != 0) ++whole;  // -2,5 goes down to -3
  return ScaledDecimal::FromParts(whole, 0, value.negative()).value();
}

}  // namespace zirkulon
