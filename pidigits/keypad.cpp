#include "pidigits/keypad.h"

#include <utility>

#include "calculator/calculator_keys.h"
#include "calculator/operator_keys.h"
#include "pidigits/pi_key.h"

namespace zirkulon {

KeyOutcome PressKey(CalculatorState& state, std::string display, CalculatorKey key,
                    const KeyContext& context) {
  KeyOutcome outcome{std::move(display), {}};
  switch (key.kind) {
    case KeyKind::kDigit:
      PressDigit(state, outcome.display, key.index, context.sep);
      break;
    case KeyKind::kDecimal:
      PressDecimal(state, outcome.display, context.sep);
      break;
    case KeyKind::kOperator:
      outcome.warning = PressOperator(state, outcome.display, key.index, context.sep);
      break;
    case KeyKind::kClear:
      PressClear(state, outcome.display, context.sep);
      break;
    case KeyKind::kPi:
      PressPi(state, outcome.display, context.kreiszahl, context.sep);
      break;
  }
  return outcome;
}

}  // namespace zirkulon
