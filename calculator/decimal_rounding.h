#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "calculator/outcome.h"
#include "calculator/scaled_decimal.h"

// The one rounding step shared by the four operations and by ParseDecimal.
namespace zirkulon::detail {

// Wide enough for every exact intermediate: a product of two magnitudes times 10^29 stays below
// 2^290, a dividend shifted by 10^57 below 2^287.
using WideMagnitude = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    384, 384, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked, void>>;

// The scaled decimal's guard digit: one place beyond the finest scale, so that a tie at scale 28
// can still be told apart from a value just above or below it.
inline constexpr int kGuardScale = ScaledDecimal::kMaxScale + 1;

WideMagnitude ToWide(ScaledDecimal::Magnitude value);
const WideMagnitude& WidePowerOfTen(int exponent);  // 0 <= exponent <= 60

// scaled = floor(|exact| * 10^kGuardScale), inexact = whether that floor dropped anything.
// Rounds once, ties to even, at the largest scale whose rounded magnitude still fits.
Outcome<ScaledDecimal> RoundToDecimal(const WideMagnitude& scaled, bool inexact, bool negative);

}  // namespace zirkulon::detail
