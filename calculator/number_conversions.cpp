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

// The digits C's "%.15G" would print, with '.' as the point; only std::to_chars, which ignores
// the C locale that the window toolkit changes.
std::string FifteenDigitText(double value) {
  char buffer[64];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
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
          std::string text = FifteenDigitText(held);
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

std::string GermanCount(std::size_t count) {
  std::string text = std::to_string(count);
  for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, 1, '.');
  return text;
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
  return ParseDecimal(FifteenDigitText(*power), '.');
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
