#pragma once

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/clear_key.h"
#include "calculator/keypad.h"
#include "tests/key_with_caption.h"
#include "tests/with_separator.h"

namespace zirkulon::test {

// A calculator as the window drives it: the state, the display text and the warnings shown.
// Keys are pressed by their captions on the keypad: "0" to "9", ".", "C", "π" and the operators.
struct KeySession {
  explicit KeySession(char separator, std::string_view digits = "3.14159")
      : sep(separator), digit_text(digits) {
    PressClear(state, display, sep);
  }

  void Press(std::string_view caption) {
    const std::optional<Key> key = KeyWithCaption(caption);
    if (!key) throw std::invalid_argument("no such key: " + std::string(caption));
    KeyOutcome outcome = PressKey(state, std::move(display), *key, {sep, digit_text});
    display = std::move(outcome.display);
    if (!outcome.warning.empty()) warnings.emplace_back(outcome.warning);
    typed_into_number = outcome.typed_into_number;
    waits_for_next_number = outcome.waits_for_next_number;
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
  std::string digit_text;
  CalculatorState state;
  std::string display;
  std::vector<std::string> warnings;
  // What the last key pressed did, as its outcome says.
  bool typed_into_number = false;
  bool waits_for_next_number = false;
};

}  // namespace zirkulon::test
