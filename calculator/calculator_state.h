#pragma once

#include <optional>
#include <string>

#include "calculator/keys.h"
#include "calculator/number_value.h"

namespace zirkulon {

// What the display holds, and so what the next key does with it.
enum class EntryState {
  kNothingTyped,     // since the start or the clear key
  kTypingNumber,     // a number is being typed, or the π key put one in
  kSignTyped,        // the minus key typed the sign of the next number
  kOperatorPressed,  // the display shows an operand or a result, which the next number replaces
};

// What the calculator keeps from one key press to the next. The number being typed lives in the
// display text alone, which the window keeps and the user may edit.
struct CalculatorState {
  EntryState entry = EntryState::kNothingTyped;
  bool has_separator = false;       // the number being typed has its separator: digits go last
  std::optional<NumberValue> held;  // the first operand, later the running result
  std::optional<Operator> pending;  // what the next operator key carries out; set whenever held is
};

// The display after the start and the clear key: "0" and the separator.
inline std::string ClearedDisplay(char sep) {
  return {'0', sep};
}

}  // namespace zirkulon
