#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_keys.h"
#include "calculator/calculator_state.h"
#include "calculator/operator_keys.h"
#include "tests/with_separator.h"

namespace zirkulon::testing {

// A calculator as the window drives it: the state, the display text and the warnings shown.
// Keys are named by their captions: "0" to "9", ".", "C" and the operator captions.
struct KeySession {
  explicit KeySession(char separator) : sep(separator) { StartCalculator(state, display, sep); }

  void Press(std::string_view key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
      PressDigit(state, display, key[0] - '0', sep);
    } else if (key == ".") {
      PressDecimal(state, display, sep);
    } else if (key == "C") {
      PressClear(state, display, sep);
    } else {
      for (std::size_t i = 0; i < kOperatorCaptions.size(); ++i) {
        if (kOperatorCaptions[i] == key) {
          std::string warning = PressOperator(state, display, static_cast<int>(i), sep);
          if (!warning.empty()) warnings.push_back(std::move(warning));
          return;
        }
      }
      throw std::invalid_argument("no such key: " + std::string(key));
    }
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
  CalculatorState state;
  std::string display;
  std::vector<std::string> warnings;
};

}  // namespace zirkulon::testing
