#include "calculator/pi_key.h"

#include <algorithm>

namespace zirkulon {

void PressPi(CalculatorState& state, std::string& display, std::string_view digit_text, char sep) {
  display.assign(digit_text.substr(0, kPiDisplayLength));
  std::replace(display.begin(), display.end(), '.', sep);
  state.entry = EntryState::kTypingNumber;
  state.has_separator = true;
}

}  // namespace zirkulon
