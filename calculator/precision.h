#pragma once

// How exactly the calculator calculates, written here alone. The texts that tell it take it from
// here: the build reads these three lines (cmake/Precision.cmake) for the manual page and the
// metainfo, the display's font takes the longest number from them, and
// tests/precision_in_texts.sh checks the texts written by hand, the README among them.
namespace zirkulon {

// The four operations on exact decimals: up to this many decimal places, and this many
// significant digits, as many as the largest magnitude has (ScaledDecimal).
inline constexpr int kDecimalPlaces = 28;
inline constexpr int kSignificantDigits = 29;
// The power key computes in floating point and shows this many significant digits.
inline constexpr int kPowerSignificantDigits = 15;

}  // namespace zirkulon
