#include "calculator/clear_key.h"

namespace zirkulon {

void PressClear(CalculatorState& state, std::string& display, char sep) {
  state = CalculatorState{};
  display = ClearedDisplay(sep);
}

}  // namespace zirkulon
