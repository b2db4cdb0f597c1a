#include "calculator/clear_key.h"

namespace zirkulon {

void StartCalculator(CalculatorState& state, std::string& display, char sep) {
  state = CalculatorState{};
  display = ClearedDisplay(sep);
}

void PressClear(CalculatorState& state, std::string& display, char sep) {
  StartCalculator(state, display, sep);
}

}  // namespace zirkulon
