#pragma once

#include <string>
#include <string_view>

namespace zirkulon {

// Finds where the typed text first occurs among the decimal places of the digit text and returns
// the German sentence for the result label. A sequence not found is reported as not found in as
// many places as the digit text holds: «… in den ersten 50.000 Stellen …» with the full digit
// file, «… in den ersten 10 Stellen …» with a shorter one.
std::string SearchDigits(std::string_view typed, std::string_view digit_text, char sep);

}  // namespace zirkulon
