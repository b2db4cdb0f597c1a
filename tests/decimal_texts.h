#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calculator/decimal_text.h"
#include "calculator/outcome.h"
#include "calculator/scaled_decimal.h"

// Scaled decimals as the test tables write them: values as texts, operations by their signs,
// results as texts, so that one column holds a value or an error.
namespace zirkulon::test {

// A decimal that a table writes as text; the test fails when the text does not read as one.
inline ScaledDecimal ParsedDecimal(std::string_view text, char sep) {
  const Outcome<ScaledDecimal> parsed = ParseDecimal(text, sep);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.ok() ? parsed.value() : ScaledDecimal{};
}

// One of the four operations by its sign: '+', '-', '*' or '/'.
inline Outcome<ScaledDecimal> Apply(char sign, const ScaledDecimal& a, const ScaledDecimal& b) {
  switch (sign) {
    case '+':
      return Add(a, b);
    case '-':
      return Subtract(a, b);
    case '*':
      return Multiply(a, b);
    case '/':
      return Divide(a, b);
  }
  ADD_FAILURE() << "no operation " << sign;
  return NumberError::kNotANumber;
}

inline std::string ErrorName(NumberError error) {
  switch (error) {
    case NumberError::kNotANumber:
      return "<not a number>";
    case NumberError::kOutOfRange:
      return "<out of range>";
    case NumberError::kDivisionByZero:
      return "<division by zero>";
  }
  return "<unknown error>";
}

// The result as text with sep, or the error's name.
inline std::string Describe(const Outcome<ScaledDecimal>& outcome, char sep) {
  return outcome.ok() ? FormatDecimal(outcome.value(), sep) : ErrorName(outcome.error());
}

}  // namespace zirkulon::test
