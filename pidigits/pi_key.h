#pragma once

#include <string>
#include <string_view>

#include "calculator/calculator_state.h"

namespace zirkulon {

inline constexpr std::size_t kPiDisplayLength = 50000;

// The π key: the display becomes the first 50,000 characters of the digit text with its full
// stop written as sep, and the calculator takes it as a number being typed with its separator.
void PressPi(CalculatorState& state, std::string& display, std::string_view kreiszahl, char sep);

}  // namespace zirkulon
