#include "calculator_keys.h"

#include "number_conversions.h"

namespace zirkulon {

namespace {

// What the start and the clear key both reset: no number typed, no operation pending.
void ResetEntry(CalculatorState& state, std::string& display, char sep) {
  state.komma = false;
  state.zaehler = 0;
  state.zustand = kStateNone;
  state.rechenart = " ";
  display = FormatZero("0.", sep);
}

}  // namespace

void StartCalculator(CalculatorState& state, std::string& display, char sep) {
  ResetEntry(state, display, sep);
}

void PressClear(CalculatorState& state, std::string& display, char sep) {
  ResetEntry(state, display, sep);
  state.ergebnis = ScaledDecimal::FromInteger(0);
  state.operand = ScaledDecimal::FromInteger(0);
}

void PressDigit(CalculatorState& state, std::string& display, int index, char sep) {
  if (index < 0 || index > 9) return;
  const char digit = static_cast<char>('0' + index);

  if (state.zustand != kStateNums) {  // a new number starts
    display = FormatZero(".", sep);
    state.komma = false;
  }
  if (state.komma) {
    display += digit;
  } else {
    // The digit goes in front of the separator that integer entry keeps at the end. A display
    // edited by hand may have lost it; then the digit and a new separator go at the end.
    const std::size_t at = display.find(sep);
    if (at != std::string::npos) display.resize(at);
    display += digit;
    display += sep;
  }
  if (state.zustand == kStateNeg) display.insert(0, 1, '-');
  state.zustand = kStateNums;
}

void PressDecimal(CalculatorState& state, std::string& display, char sep) {
  if (state.zustand == kStateNeg) {
    display = FormatZero("-0.", sep);
  } else if (state.zustand != kStateNums) {
    display = FormatZero("0.", sep);
  }
  state.komma = true;
  state.zustand = kStateNums;
}

}  // namespace zirkulon
