#include "calculator/number_keys.h"

namespace zirkulon {

void PressDigit(CalculatorState& state, std::string& display, DigitKey key, char sep) {
  if (state.entry != EntryState::kTypingNumber) {  // a new number starts
    display.assign(1, sep);
    state.has_separator = false;
  }
  if (state.has_separator) {
    display += key.digit();
  } else {
    // The digit goes in front of the separator that a whole number keeps at its end. A display
    // edited by hand may have lost it; then the digit and a new separator go at the end.
    const std::size_t at = display.find(sep);
    if (at != std::string::npos) display.resize(at);
    display += key.digit();
    display += sep;
  }
  if (state.entry == EntryState::kSignTyped) display.insert(0, 1, '-');
  state.entry = EntryState::kTypingNumber;
}

void PressDecimalPoint(CalculatorState& state, std::string& display, char sep) {
  // A number being typed has its separator at the end already; it becomes the decimal point.
  if (state.entry == EntryState::kSignTyped) {
    display = "-" + ClearedDisplay(sep);
  } else if (state.entry != EntryState::kTypingNumber) {
    display = ClearedDisplay(sep);
  }
  state.has_separator = true;
  state.entry = EntryState::kTypingNumber;
}

}  // namespace zirkulon
