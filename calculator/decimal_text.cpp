#include "calculator/decimal_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/decimal_rounding.h"

namespace zirkulon {
namespace {

using detail::kGuardScale;
using detail::WideMagnitude;
using detail::WidePowerOfTen;

// Exponents are saturated here; anything this far out is zero or out of range anyway.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 50;
constexpr int kDigitsIn128 = 38;  // every 38-digit number is below 2^128

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The parts of a text of decimal form, found in one pass.
struct DecimalText {
  bool negative = false;
  std::string_view mantissa;  // digits and at most one sep
  std::int64_t exponent = 0;  // saturated at +-kExponentCap
};

std::optional<DecimalText> SplitDecimalText(std::string_view text, char sep) {
  DecimalText parts;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    parts.negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t mantissa_start = pos;
  bool seen_sep = false;
  bool seen_digit = false;
  for (; pos < text.size(); ++pos) {
    if (IsDigit(text[pos])) {
      seen_digit = true;
    } else if (text[pos] == sep && !seen_sep) {
      seen_sep = true;
    } else {
      break;
    }
  }
  if (!seen_digit) return std::nullopt;
  parts.mantissa = text.substr(mantissa_start, pos - mantissa_start);
  if (pos == text.size()) return parts;

  if (text[pos] != 'E' && text[pos] != 'e') return std::nullopt;
  ++pos;
  bool exponent_negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    exponent_negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return std::nullopt;
  std::int64_t exponent = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) return std::nullopt;
    if (exponent < kExponentCap) exponent = exponent * 10 + (text[pos] - '0');
  }
  if (exponent > kExponentCap) exponent = kExponentCap;
  parts.exponent = exponent_negative ? -exponent : exponent;
  return parts;
}

// The magnitude's decimal digits, most significant first; 128-bit division is slow, so it is
// split into 19-digit chunks that 64-bit arithmetic handles.
std::string MagnitudeDigits(ScaledDecimal::Magnitude magnitude) {
  constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;  // 10^19
  constexpr int kChunkDigits = 19;
  char buffer[40];
  char* const end = buffer + sizeof buffer;
  char* start = end;
  do {
    auto chunk = static_cast<std::uint64_t>(magnitude % kChunk);
    magnitude /= kChunk;
    int written = 0;
    do {
      *--start = static_cast<char>('0' + chunk % 10);
      chunk /= 10;
      ++written;
    } while (chunk != 0);
    if (magnitude != 0) {
      for (; written < kChunkDigits; ++written) *--start = '0';
    }
  } while (magnitude != 0);
  return std::string(start, end);
}

}  // namespace

bool IsDecimalText(std::string_view text, char sep) {
  return SplitDecimalText(text, sep).has_value();
}

Outcome<ScaledDecimal> ParseDecimal(std::string_view text, char sep) {
  const std::optional<DecimalText> parts = SplitDecimalText(text, sep);
  if (!parts) return NumberError::kNotANumber;

  // value = significant digits * 10^(exponent - digits after sep); leading zeros drop out.
  std::int64_t fraction_digits = 0;
  std::size_t first_significant = parts->mantissa.size();
  bool after_sep = false;
  std::int64_t significant_count = 0;
  for (std::size_t i = 0; i < parts->mantissa.size(); ++i) {
    const char c = parts->mantissa[i];
    if (c == sep) {
      after_sep = true;
      continue;
    }
    if (after_sep) ++fraction_digits;
    if (first_significant == parts->mantissa.size() && c != '0') first_significant = i;
    if (first_significant != parts->mantissa.size()) ++significant_count;
  }
  if (significant_count == 0) return ScaledDecimal{};

  const std::int64_t power = parts->exponent - fraction_digits;
  if (significant_count <= kDigitsIn128 && power >= -ScaledDecimal::kMaxScale &&
      power <= kDigitsIn128) {
    // Common case: typed numbers are held exactly, no wide arithmetic or rounding needed.
    ScaledDecimal::Magnitude digits = 0;
    for (std::size_t i = first_significant; i < parts->mantissa.size(); ++i) {
      if (parts->mantissa[i] != sep) digits = digits * 10 + (parts->mantissa[i] - '0');
    }
    const Outcome<ScaledDecimal> exact =
        ScaledDecimal::FromParts(digits, static_cast<int>(-power), parts->negative);
    if (exact.ok()) return exact;
  }
  // The value has significant_count + power digits before the point; 10^29 exceeds 2^96.
  if (significant_count + power > kGuardScale) return NumberError::kOutOfRange;

  // Digits of floor(value * 10^guard): the first `kept` significant digits, then zeros.
  const std::int64_t kept_signed = significant_count + power + kGuardScale;
  if (kept_signed <= 0) return detail::RoundToDecimal(0, true, parts->negative);
  const auto kept = static_cast<std::size_t>(kept_signed);  // at most 58

  WideMagnitude scaled = 0;
  std::size_t taken = 0;
  bool inexact = false;
  for (std::size_t i = first_significant; i < parts->mantissa.size(); ++i) {
    const char c = parts->mantissa[i];
    if (c == sep) continue;
    if (taken < kept) {
      scaled = scaled * 10 + static_cast<unsigned>(c - '0');
      ++taken;
    } else if (c != '0') {
      inexact = true;
      break;  // the rest cannot change a rounding that is already known to be inexact
    }
  }
  if (taken < kept) scaled *= WidePowerOfTen(static_cast<int>(kept - taken));
  return detail::RoundToDecimal(scaled, inexact, parts->negative);
}

std::string FormatDecimal(const ScaledDecimal& value, char sep) {
  std::string digits = MagnitudeDigits(value.magnitude());
  const auto scale = static_cast<std::size_t>(value.scale());
  if (scale > 0) {
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    digits.insert(digits.size() - scale, 1, sep);
  }
  if (value.negative()) digits.insert(0, 1, '-');
  return digits;
}

}  // namespace zirkulon
