#pragma once

#include <string>

#include "calculator/calculator_state.h"
#include "calculator/keys.h"

// The keys that type a number into the display. sep is the decimal separator of the user's
// number settings.
namespace zirkulon {

void PressDigit(CalculatorState& state, std::string& display, DigitKey key, char sep);
void PressDecimalPoint(CalculatorState& state, std::string& display, char sep);

}  // namespace zirkulon
