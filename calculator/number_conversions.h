#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "calculator/number_value.h"
#include "calculator/outcome.h"
#include "calculator/scaled_decimal.h"

// Conversions between the calculator's values, numbers and texts. sep is the decimal separator
// of the user's number settings. None of them depends on the C library's locale.
namespace zirkulon {

// A text is returned as it is; a decimal gives FormatDecimal; a floating-point value is written
// like C's "%.15G" with sep as the point, never «-0».
std::string ToText(const NumberValue& value, char sep);
std::string ToText(std::int32_t whole);

// A count as German texts write it, in groups of three: "10", "12.345", "1.000.000".
std::string GermanCount(std::size_t count);

// A text is read by ParseDecimal; a decimal or a floating-point value stays as it is.
Outcome<Number> ReadNumber(const NumberValue& value, char sep);

// A floating-point value becomes the decimal of its 15-digit text, what ToText shows, so that a
// calculation goes on with the number the user saw.
Outcome<ScaledDecimal> ToDecimal(const Number& number);

// A floating-point value is compared as it is, so -1E-31 is below zero; -0 is not.
bool IsAtLeastZero(const Number& number);

// base ^ exponent, both taken to the nearest double first. kDivisionByZero for zero to a negative
// power, kOutOfRange when the result is not finite.
Outcome<double> Power(const ScaledDecimal& base, const ScaledDecimal& exponent);

}  // namespace zirkulon
