#include "pidigits/pi_key.h"

#include <algorithm>

namespace zirkulon {

void PressPi(CalculatorState& state, std::string& display, std::string_view kreiszahl, char sep) {
  display.assign(kreiszahl.substr(0, kPiDisplayLength));
  std::replace(display.begin(), display.end(), '.', sep);
  state.zustand = kStateNums;
  state.komma = true;
}

}  // namespace zirkulon
