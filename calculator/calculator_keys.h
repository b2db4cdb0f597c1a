#pragma once

#include <string>

#include "calculator_state.h"

// The calculator's keys. Each works on the state and on the display text, which the window hands
// in before the key (the user may have edited it) and takes back after. sep is the decimal
// separator of the user's number settings.
namespace zirkulon {

// Start values: the display becomes "0" and sep.
void StartCalculator(CalculatorState& state, std::string& display, char sep);

// The clear key "C": back to the start values, with zero as first and second operand.
void PressClear(CalculatorState& state, std::string& display, char sep);

// Digit key 0 to 9; other indexes are ignored.
void PressDigit(CalculatorState& state, std::string& display, int index, char sep);

// The decimal-point key.
void PressDecimal(CalculatorState& state, std::string& display, char sep);

}  // namespace zirkulon
