#pragma once

#include <string>
#include <string_view>

namespace zirkulon {

// What the result label shows before the first search.
inline constexpr std::string_view kSearchPrompt = "Ziffer eingeben!";

// Finds where the typed text first occurs among the decimal places of the digit text and returns
// the German sentence for the result label.
std::string SearchDigits(std::string_view typed, std::string_view kreiszahl, char sep);

}  // namespace zirkulon
