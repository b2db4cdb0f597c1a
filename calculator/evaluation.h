#pragma once

#include <optional>
#include <string_view>

#include "calculator/keys.h"
#include "calculator/number_value.h"

namespace zirkulon {

// What carrying out an operation gave.
struct Evaluation {
  std::optional<NumberValue> result;  // the new running result; none when refused
  std::string_view warning;           // why there is none, for a box titled kWarningTitle
  // The first operand is no number the operation can take, so the calculation cannot go on.
  bool first_operand_unusable = false;
};

// Carries out operation on the held first operand and the text of the second. Each operand is
// read once, and the operation asks its tests of them in its own order: the quotient asks
// whether the divisor is zero before it reads the first operand; the power asks whether the base
// is at least zero or the exponent whole before it converts the base.
Evaluation Evaluate(Operator operation, const NumberValue& first, std::string_view second,
                    char sep);

}  // namespace zirkulon
