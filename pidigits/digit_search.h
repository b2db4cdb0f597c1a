#pragma once

#include <string>
#include <string_view>

namespace zirkulon {

// Finds where the typed text first occurs among the decimal places of the digit text and returns
// the German sentence for the result label.
std::string SearchDigits(std::string_view typed, std::string_view digit_text, char sep);

}  // namespace zirkulon
