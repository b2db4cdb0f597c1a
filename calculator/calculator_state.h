#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "number_value.h"

namespace zirkulon {

// Entry state tags: what the display holds.
inline constexpr std::string_view kStateNone = "NONE";  // nothing typed since start or clear
inline constexpr std::string_view kStateNums = "NUMS";  // a number is being typed
inline constexpr std::string_view kStateNeg = "NEG";    // a minus sign was typed as a sign
inline constexpr std::string_view kStateOps = "OPS";    // the last key was an operator key

// Everything the calculator remembers between two key presses, beside the display text.
struct CalculatorState {
  std::string zustand{kStateNone};  // entry state tag
  bool komma = false;               // the number being typed has its decimal separator
  std::int16_t zaehler = 0;         // operands collected: 0 none, 1 one held (2 only mid-key)
  NumberValue ergebnis;             // first operand, later the running result
  NumberValue operand;              // second operand of the operation being carried out
  NumberValue anzeige;              // the display text when the latest operator key was pressed
  std::string rechenart = " ";      // caption of the pending operator key, " " for none
};

}  // namespace zirkulon
