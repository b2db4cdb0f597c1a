#pragma once

#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/keys.h"

// The whole keypad behind one way of pressing a key: the window wires its keys through it and
// the tests press keys through it.
namespace zirkulon {

// What a key works on besides the calculator state and the display text.
struct KeyContext {
  char sep;                     // the decimal separator of the user's number settings
  std::string_view digit_text;  // «3.» and the decimal places of π, for the π key
};

// What a key press leaves for the window to show, and what the key did.
struct KeyOutcome {
  std::string display;
  // For a box titled kWarningTitle, shown before the display; may be empty.
  std::string_view warning = {};
  // The key types into the number being typed, whose digits go at its end: a digit, or the
  // decimal point (also a second one, which changes nothing).
  bool typed_into_number = false;
  // An operator key (but "=") left its operation, or the sign it typed, waiting for the next
  // number, which completes it. A key that was refused leaves nothing waiting.
  bool waits_for_next_number = false;
};

// Presses one key on the display text as it stands (the user may have edited it).
KeyOutcome PressKey(CalculatorState& state, std::string display, const Key& key,
                    const KeyContext& context);

}  // namespace zirkulon
