#pragma once

#include <string>
#include <string_view>

#include "calculator/outcome.h"
#include "calculator/scaled_decimal.h"

// Scaled decimals read from and written as text with a given decimal separator, sep.
namespace zirkulon {

// Reads an optional "+" or "-", digits with at most one sep and at least one digit (a leading or
// trailing sep is allowed), then optionally "E" or "e", an optional sign and digits. Nothing else:
// no spaces, no group separators. More significant digits than fit are rounded as the operations
// round. Runs in time linear in the text's length.
Outcome<ScaledDecimal> ParseDecimal(std::string_view text, char sep);

// True exactly for the texts of the form ParseDecimal reads, whatever their value or length.
bool IsDecimalText(std::string_view text, char sep);

// "-" for negatives, sep and the fraction digits only when there is a fraction: «8», «-0,5».
std::string FormatDecimal(const ScaledDecimal& value, char sep);

}  // namespace zirkulon
