#include "calculator/decimal_rounding.h"

#include <array>

namespace zirkulon::detail {
namespace {

constexpr int kWidePowers = 61;

std::array<WideMagnitude, kWidePowers> MakeWidePowers() {
  std::array<WideMagnitude, kWidePowers> powers;
  powers[0] = 1;
  for (int i = 1; i < kWidePowers; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}

// limits[k] = 2^96 * 10^k: floor(scaled / 10^k) fits exactly when scaled < limits[k].
std::array<WideMagnitude, kGuardScale + 1> MakeFitLimits() {
  std::array<WideMagnitude, kGuardScale + 1> limits;
  for (int k = 0; k <= kGuardScale; ++k) {
    limits[k] = ToWide(ScaledDecimal::kMagnitudeLimit) * WidePowerOfTen(k);
  }
  return limits;
}

const WideMagnitude& FitLimit(int digits_dropped) {
  static const std::array<WideMagnitude, kGuardScale + 1> limits = MakeFitLimits();
  return limits[digits_dropped];
}

// Rounds scaled / 10^dropped to a whole number, ties to even; inexact marks a value just above.
WideMagnitude RoundDropping(const WideMagnitude& scaled, int dropped, bool inexact) {
  WideMagnitude quotient;
  WideMagnitude remainder;
  divide_qr(scaled, WidePowerOfTen(dropped), quotient, remainder);
  const WideMagnitude half = WidePowerOfTen(dropped - 1) * 5;
  const bool above_half = remainder > half || (remainder == half && inexact);
  const bool tie = remainder == half && !inexact;
  if (above_half || (tie && bit_test(quotient, 0))) ++quotient;
  return quotient;
}

}  // namespace

WideMagnitude ToWide(ScaledDecimal::Magnitude value) {
  WideMagnitude wide = static_cast<std::uint64_t>(value >> 64);
  wide <<= 64;
  wide |= static_cast<std::uint64_t>(value);
  return wide;
}

const WideMagnitude& WidePowerOfTen(int exponent) {
  static const std::array<WideMagnitude, kWidePowers> powers = MakeWidePowers();
  return powers[exponent];
}

Outcome<ScaledDecimal> RoundToDecimal(const WideMagnitude& scaled, bool inexact, bool negative) {
  // At least the guard digit is always dropped; find the fewest drops whose plain quotient fits.
  int dropped = 1;
  while (dropped <= kGuardScale && scaled >= FitLimit(dropped)) ++dropped;
  if (dropped > kGuardScale) return NumberError::kOutOfRange;

  WideMagnitude rounded = RoundDropping(scaled, dropped, inexact);
  if (rounded == FitLimit(0)) {
    // Rounding up reached 2^96 exactly; one place less is needed.
    if (dropped == kGuardScale) return NumberError::kOutOfRange;
    ++dropped;
    rounded = RoundDropping(scaled, dropped, inexact);
  }
  const auto low = static_cast<std::uint64_t>(rounded);
  const auto high = static_cast<std::uint64_t>(rounded >> 64);
  const ScaledDecimal::Magnitude magnitude = (ScaledDecimal::Magnitude{high} << 64) | low;
  return ScaledDecimal::FromParts(magnitude, kGuardScale - dropped, negative);
}

}  // namespace zirkulon::detail
