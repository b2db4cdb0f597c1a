#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculator_state.h"

namespace zirkulon {

// Captions of the operator keys by index; the pending operation is remembered by its caption.
inline constexpr std::array<std::string_view, 6> kOperatorCaptions = {"/", "X", "-",
                                                                      "+", "=", "x^y"};

// Operator key 0 to 5: collects operands from the display and carries out the pending operation
// from left to right. Returns the warning to show in a box titled kWarningTitle, or the empty
// text when there is none. Other indexes are ignored.
std::string PressOperator(CalculatorState& state, std::string& display, int index, char sep);

}  // namespace zirkulon
