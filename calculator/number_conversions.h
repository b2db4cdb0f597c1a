#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "number_value.h"
#include "outcome.h"

// Conversions between texts and numbers. sep is the decimal separator of the user's number
// settings. None of them depends on the C library's locale.
namespace zirkulon {

// The number 0 written with a pattern: "0" is a digit always shown, "." stands for sep, "-" is
// printed as it is. "0." gives «0,», "-0." gives «-0,», "." gives «,».
std::string FormatZero(std::string_view pattern, char sep);

// A text is read by ParseDecimal; a floating-point value becomes the decimal of its 15-digit text
// (what ToText shows); no value is kNotANumber.
Outcome<ScaledDecimal> ToDecimal(const NumberValue& value, char sep);

// A text is returned unchanged, no value gives the empty text; a decimal gives FormatDecimal; a
// floating-point value is written like C's "%.15G" with sep as the point, never «-0».
std::string ToText(const NumberValue& value, char sep);
std::string ToText(std::int32_t whole);

// True when the text reads as a number (see IsDecimalText).
bool IsNumeric(std::string_view text, char sep);

// The greatest whole number not greater than the value.
Outcome<ScaledDecimal> WholePart(const NumberValue& value, char sep);

// Comparisons with zero look at the number as it is held: a floating-point power result as that
// floating-point number (-1E-31 is below zero), a text converted to a decimal first.
Outcome<bool> EqualsZero(const NumberValue& value, char sep);
Outcome<bool> IsAtLeastZero(const NumberValue& value, char sep);

// Numeric equality; both sides are converted to decimals first.
Outcome<bool> NumbersEqual(const NumberValue& a, const NumberValue& b, char sep);

// base ^ exponent, both taken to the nearest double first. kDivisionByZero for zero to a negative
// power, kOutOfRange when the result is not finite.
Outcome<double> Power(const ScaledDecimal& base, const ScaledDecimal& exponent);

}  // namespace zirkulon
