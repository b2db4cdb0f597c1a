#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calculator/number_value.h"
#include "calculator/outcome.h"
#include "calculator/precision.h"
#include "calculator/scaled_decimal.h"

// Conversions between the calculator's values, numbers and texts. sep is the decimal separator
// of the user's number settings. None of them depends on the C library's locale.
namespace zirkulon {

// A text is returned as it is; a decimal gives FormatDecimal; a floating-point value is written
// as C's "%.*G" writes it with kPowerSignificantDigits, with sep as the point, never «-0».
std::string ToText(const NumberValue& value, char sep);
std::string ToText(std::int32_t whole);

// The most characters ToText writes for a number the calculator computed: a decimal's sign, its
// digits (kSignificantDigits of them, or a zero and kDecimalPlaces places) and sep. A power's text
// is shorter: its significant digits, sep, a sign and «E-308» at the most.
inline constexpr std::size_t kLongestNumberText =
    1 + static_cast<std::size_t>(std::max(kSignificantDigits, 1 + kDecimalPlaces)) + 1;

// A text is read by ParseDecimal; a decimal or a floating-point value stays as it is.
Outcome<Number> ReadNumber(const NumberValue& value, char sep);

// A floating-point value becomes the decimal of its text, what ToText shows, so that a
// calculation goes on with the number the user saw.
Outcome<ScaledDecimal> ToDecimal(const Number& number);
// The other way: the nearest 64-bit floating-point number to a decimal.
double ToDouble(const ScaledDecimal& value);

// A floating-point value is compared as it is, so -1E-31 is below zero; -0 is not.
bool IsAtLeastZero(const Number& number);

// base ^ exponent, both taken to the nearest double first. kDivisionByZero for zero to a negative
// power, kOutOfRange when the result is not finite.
Outcome<double> Power(const ScaledDecimal& base, const ScaledDecimal& exponent);

}  // namespace zirkulon
