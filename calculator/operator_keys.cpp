#include "calculator/operator_keys.h"

#include <cassert>

#include "calculator/clear_key.h"
#include "calculator/evaluation.h"
#include "calculator/number_conversions.h"

namespace zirkulon {

std::string_view PressOperator(CalculatorState& state, std::string& display, Operator key,
                               char sep) {
  // The choices below read the entry state as it was when the key was pressed.
  const EntryState pressed_in = state.entry;
  const bool number_typed = pressed_in == EntryState::kTypingNumber;
  std::string_view warning;

  if (state.held && number_typed) {
    // The second operand is complete: the pending operation is carried out.
    assert(state.pending);
    const Evaluation evaluation = Evaluate(*state.pending, *state.held, display, sep);
    if (evaluation.first_operand_unusable) {
      PressClear(state, display, sep);
      return evaluation.warning;
    }
    if (evaluation.result) state.held = *evaluation.result;
    warning = evaluation.warning;
    display = ToText(*state.held, sep);  // after a refusal the first operand, as it was
  } else if (state.held || number_typed) {
    // The display becomes the first operand: the number just typed, or after another operator
    // key what it shows, even the lone sign. There the minus key types a sign, unless it
    // follows "=" and subtracts from the result.
    state.held = display;
    if (key == Operator::kMinus && !number_typed && state.pending != Operator::kEquals) {
      display = "-";
      state.entry = EntryState::kSignTyped;
    }
  } else if (key == Operator::kMinus && pressed_in != EntryState::kSignTyped) {
    // Nothing held and no number typed: the minus key types the sign of the first number.
    display.insert(0, 1, '-');
    state.entry = EntryState::kSignTyped;
  }

  // A typed sign keeps the operation pending before it.
  if (state.entry != EntryState::kSignTyped) {
    state.entry = EntryState::kOperatorPressed;
    state.pending = key;
  }
  return warning;
}

}  // namespace zirkulon
