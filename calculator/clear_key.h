#pragma once

#include <string>

#include "calculator/calculator_state.h"

namespace zirkulon {

// The start values: nothing typed, nothing held or pending, the display "0" and sep.
void StartCalculator(CalculatorState& state, std::string& display, char sep);

// The clear key "C": back to the start values, whatever the calculation held.
void PressClear(CalculatorState& state, std::string& display, char sep);

}  // namespace zirkulon
