#pragma once

#include <string>
#include <variant>

#include "scaled_decimal.h"

namespace zirkulon {

// What the calculator's operands hold: no value yet, a text as typed, an exact decimal, or the
// floating-point result of a power.
using NumberValue = std::variant<std::monostate, std::string, ScaledDecimal, double>;

}  // namespace zirkulon
