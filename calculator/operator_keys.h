#pragma once

#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/keys.h"

namespace zirkulon {

// An operator key: takes the display as an operand and carries out the pending operation, strictly
// from left to right; the minus key also types the sign of the next number. Returns the warning
// to show in a box titled kWarningTitle, or the empty text when there is none.
std::string_view PressOperator(CalculatorState& state, std::string& display, Operator key,
                               char sep);

}  // namespace zirkulon
