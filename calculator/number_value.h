#pragma once

#include <string>
#include <variant>

#include "calculator/scaled_decimal.h"

namespace zirkulon {

// What the calculator holds as its first operand or result: the display text as it stood, an
// exact decimal, or the floating-point result of a power.
using NumberValue = std::variant<std::string, ScaledDecimal, double>;

// A held value read as a number, as the evaluation computes with it: a text becomes its decimal.
using Number = std::variant<ScaledDecimal, double>;

}  // namespace zirkulon
