#pragma once

#include <string>

#include "calculator/calculator_state.h"

namespace zirkulon {

// The clear key "C": back to the start values, whatever the calculation held: nothing typed,
// nothing held or pending, the display "0" and sep. The calculator starts as it leaves it.
void PressClear(CalculatorState& state, std::string& display, char sep);

}  // namespace zirkulon
