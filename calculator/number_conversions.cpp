#include "number_conversions.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>
#include <variant>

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

// The text with every '.' written as sep.
std::string PointAsSeparator(std::string_view text, char sep) {
  std::string result(text);
  for (char& c : result) {
    if (c == '.') c = sep;
  }
  return result;
}

}  // namespace

std::string FormatZero(std::string_view pattern, char sep) {
  // The patterns hold only the always-shown digit "0", "-" and the point.
  return PointAsSeparator(pattern, sep);
}

Outcome<ScaledDecimal> ToDecimal(const NumberValue& value, char sep) {
  return std::visit(
      [sep](const auto& held) -> Outcome<ScaledDecimal> {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return NumberError::kNotANumber;
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return ParseDecimal(held, sep);
        } else if constexpr (std::is_same_v<Held, ScaledDecimal>) {
          return held;
        } else {
          if (!std::isfinite(held)) return NumberError::kOutOfRange;
          // The decimal of what the display shows, so the next step computes with just that.
          return ParseDecimal(FifteenDigitText(held), '.');
        }
      },
      value);
}

std::string ToText(const NumberValue& value, char sep) {
  return std::visit(
      [sep](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<Held, ScaledDecimal>) {
          return FormatDecimal(held, sep);
        } else {
          return PointAsSeparator(FifteenDigitText(held), sep);
        }
      },
      value);
}

std::string ToText(std::int32_t whole) {
  char buffer[16];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, whole);
  return std::string(buffer, written.ptr);
}

bool IsNumeric(std::string_view text, char sep) {
  return IsDecimalText(text, sep);
}

Outcome<ScaledDecimal> WholePart(const NumberValue& value, char sep) {
  const Outcome<ScaledDecimal> decimal = ToDecimal(value, sep);
  if (!decimal.ok()) return decimal.error();
  return Floor(decimal.value());
}

Outcome<bool> EqualsZero(const NumberValue& value, char sep) {
  if (const double* power = std::get_if<double>(&value)) return *power == 0;
  const Outcome<ScaledDecimal> decimal = ToDecimal(value, sep);
  if (!decimal.ok()) return decimal.error();
  return decimal.value().IsZero();
}

Outcome<bool> IsAtLeastZero(const NumberValue& value, char sep) {
  if (const double* power = std::get_if<double>(&value)) return *power >= 0;  // -0 counts as 0
  const Outcome<ScaledDecimal> decimal = ToDecimal(value, sep);
  if (!decimal.ok()) return decimal.error();
  return !decimal.value().negative();  // zero is never negative
}

Outcome<bool> NumbersEqual(const NumberValue& a, const NumberValue& b, char sep) {
  const Outcome<ScaledDecimal> left = ToDecimal(a, sep);
  if (!left.ok()) return left.error();
  const Outcome<ScaledDecimal> right = ToDecimal(b, sep);
  if (!right.ok()) return right.error();
  return left.value() == right.value();  // canonical form makes this numeric equality
}

Outcome<double> Power(const ScaledDecimal& base, const ScaledDecimal& exponent) {
  if (base.IsZero() && exponent.negative()) return NumberError::kDivisionByZero;
  const double result = std::pow(ToDouble(base), ToDouble(exponent));
  if (!std::isfinite(result)) return NumberError::kOutOfRange;
  return result;
}

}  // namespace zirkulon
