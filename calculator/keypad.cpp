#include "calculator/keypad.h"

#include <utility>
#include <variant>

#include "calculator/clear_key.h"
#include "calculator/number_keys.h"
#include "calculator/operator_keys.h"
#include "calculator/pi_key.h"

namespace zirkulon {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

KeyOutcome PressKey(CalculatorState& state, std::string display, const Key& key,
                    const KeyContext& context) {
  KeyOutcome outcome{.display = std::move(display)};
  std::string& shown = outcome.display;
  const char sep = context.sep;
  std::visit(Overloaded{
                 [&](DigitKey digit) {
                   PressDigit(state, shown, digit, sep);
                   outcome.typed_into_number = true;
                 },
                 [&](DecimalPointKey) {
                   PressDecimalPoint(state, shown, sep);
                   outcome.typed_into_number = true;
                 },
                 [&](Operator op) {
                   outcome.warning = PressOperator(state, shown, op, sep);
                   outcome.waits_for_next_number =
                       op != Operator::kEquals && outcome.warning.empty();
                 },
                 [&](ClearKey) { PressClear(state, shown, sep); },
                 [&](PiKey) { PressPi(state, shown, context.digit_text, sep); },
             },
             key);
  return outcome;
}

}  // namespace zirkulon
