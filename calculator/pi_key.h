#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calculator/calculator_state.h"

namespace zirkulon {

// As many characters as the program carries places of π (ZIRKULON_PI_PLACES comes from the build):
// «3,» and all but the last two places of the digit file.
inline constexpr std::size_t kPiDisplayLength = ZIRKULON_PI_PLACES;

// The π key: the display becomes the first kPiDisplayLength characters of the digit text («3.» and
// the decimal places of π) with its full stop written as sep, and the calculator takes it as a
// number being typed that has its separator, so that digit keys append to it.
void PressPi(CalculatorState& state, std::string& display, std::string_view digit_text, char sep);

}  // namespace zirkulon
