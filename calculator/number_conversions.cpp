#include "calculator/number_conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>
#include <variant>

#include "calculator/decimal_text.h"

namespace zirkulon {
namespace {

// The digits that C's "%.*G" prints with kPowerSignificantDigits, with '.' as the point; only
// std::to_chars, which ignores the C locale that the window toolkit changes.
std::string PowerDigitText(double value) {
  char buffer[64];
  const std::to_chars_result written = std::to_chars(
      buffer, buffer + sizeof buffer, value, std::chars_format::general, kPowerSignificantDigits);
  std::string text(buffer, written.ptr);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');  // "e", "inf", "nan"
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::string ToText(const NumberValue& value, char sep) {
  return std::visit(
      [sep](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<Held, ScaledDecimal>) {
          return FormatDecimal(held, sep);
        } else {
          std::string text = PowerDigitText(held);
          std::replace(text.begin(), text.end(), '.', sep);
          return text;
        }
      },
      value);
}

std::string ToText(std::int32_t whole) {
  char buffer[16];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, whole);
  return std::string(buffer, written.ptr);
}

Outcome<Number> ReadNumber(const NumberValue& value, char sep) {
  if (const std::string* text = std::get_if<std::string>(&value)) {
    const Outcome<ScaledDecimal> decimal = ParseDecimal(*text, sep);
    if (!decimal.ok()) return decimal.error();
    return Number(decimal.value());
  }
  if (const double* power = std::get_if<double>(&value)) return Number(*power);
  return Number(std::get<ScaledDecimal>(value));
}

Outcome<ScaledDecimal> ToDecimal(const Number& number) {
  const double* power = std::get_if<double>(&number);
  if (power == nullptr) return std::get<ScaledDecimal>(number);
  if (!std::isfinite(*power)) return NumberError::kOutOfRange;
  return ParseDecimal(PowerDigitText(*power), '.');
}

double ToDouble(const ScaledDecimal& value) {
  // Reading the exact decimal text gives the correctly rounded double.
  const std::string text = FormatDecimal(value, '.');
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

bool IsAtLeastZero(const Number& number) {
  if (const double* power = std::get_if<double>(&number)) return *power >= 0;  // -0 counts as 0
  return !std::get<ScaledDecimal>(number).negative();  // zero is never negative
}

Outcome<double> Power(const ScaledDecimal& base, const ScaledDecimal& exponent) {
  if (base.IsZero() && exponent.negative()) return NumberError::kDivisionByZero;
  const double result = std::pow(ToDouble(base), ToDouble(exponent));
  if (!std::isfinite(result)) return NumberError::kOutOfRange;
  return result;
}

}  // namespace zirkulon
