#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator_keys.h"
#include "calculator/calculator_state.h"
#include "pidigits/keypad.h"
#include "tests/with_separator.h"

namespace zirkulon::test {

// A calculator as the window drives it: the state, the display text and the warnings shown.
// Keys are pressed by their captions on the keypad: "0" to "9", ".", "C", "π" and the operators.
struct KeySession {
  explicit KeySession(char separator, std::string_view digit_text = "3.14159")
      : sep(separator), kreiszahl(digit_text) {
    StartCalculator(state, display, sep);
  }

  void Press(std::string_view caption) {
    const std::optional<CalculatorKey> key = KeyWithCaption(caption);
    if (!key) throw std::invalid_argument("no such key: " + std::string(caption));
    KeyOutcome outcome = PressKey(state, std::move(display), *key, {sep, kreiszahl});
    display = std::move(outcome.display);
    if (!outcome.warning.empty()) warnings.push_back(std::move(outcome.warning));
  }

  // Presses the keys of a space-separated sequence and returns the display after each key.
  std::vector<std::string> PressAll(std::string_view keys) {
    std::vector<std::string> shown;
    std::istringstream words{std::string(keys)};
    for (std::string key; words >> key;) {
      Press(key);
      shown.push_back(display);
    }
    return shown;
  }

  char sep;
  std::string kreiszahl;
  CalculatorState state;
  std::string display;
  std::vector<std::string> warnings;
};

}  // namespace zirkulon::test
