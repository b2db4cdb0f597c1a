#pragma once

#include <cstdint>

#include "calculator/outcome.h"
#include "calculator/precision.h"

namespace zirkulon {

// An exact decimal: a magnitude below 2^96, a sign and a power-of-ten scale from 0 to
// kDecimalPlaces. Values are kept in canonical form (no trailing zeros in the fraction, zero never
// negative), so that two equal numbers compare equal member by member.
class ScaledDecimal {
 public:
  using Magnitude = unsigned __int128;
  static constexpr int kMaxScale = kDecimalPlaces;
  static constexpr Magnitude kMagnitudeLimit = Magnitude{1} << 96;  // first magnitude not held

  ScaledDecimal() = default;  // zero

  // magnitude / 10^scale with the given sign; kOutOfRange when it does not fit.
  static Outcome<ScaledDecimal> FromParts(Magnitude magnitude, int scale, bool negative);

  Magnitude magnitude() const { return magnitude_; }
  int scale() const { return scale_; }
  bool negative() const { return negative_; }
  bool IsZero() const { return magnitude_ == 0; }

  friend bool operator==(const ScaledDecimal&, const ScaledDecimal&) = default;

 private:
  Magnitude magnitude_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;
};

// The four operations. Each takes the exact result and rounds it once, ties to even, at the
// largest scale (kDecimalPlaces at most) at which the rounded magnitude still fits; kOutOfRange
// when it does not fit even as a whole number. The divisor must not be zero: the caller asks that
// first.
Outcome<ScaledDecimal> Add(const ScaledDecimal& a, const ScaledDecimal& b);
Outcome<ScaledDecimal> Subtract(const ScaledDecimal& a, const ScaledDecimal& b);
Outcome<ScaledDecimal> Multiply(const ScaledDecimal& a, const ScaledDecimal& b);
Outcome<ScaledDecimal> Divide(const ScaledDecimal& a, const ScaledDecimal& b);

// The greatest whole number not greater than the value.
ScaledDecimal Floor(const ScaledDecimal& value);

}  // namespace zirkulon
