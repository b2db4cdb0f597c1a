#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/operator_keys.h"

// The whole keypad of the calculator, the π key among them, behind one way of pressing a key.
// The window wires its keys through it and the tests press keys by caption through it.
namespace zirkulon {

enum class KeyKind { kDigit, kDecimal, kOperator, kClear, kPi };

struct CalculatorKey {
  KeyKind kind;
  int index = 0;  // the digit 0 to 9, or the operator key's index (see kOperatorCaptions)

  friend bool operator==(const CalculatorKey&, const CalculatorKey&) = default;
};

// Every key with its caption (UTF-8).
struct KeypadKey {
  std::string_view caption;
  CalculatorKey key;
};
inline constexpr KeypadKey kKeypad[] = {
    {"0", {KeyKind::kDigit, 0}},
    {"1", {KeyKind::kDigit, 1}},
    {"2", {KeyKind::kDigit, 2}},
    {"3", {KeyKind::kDigit, 3}},
    {"4", {KeyKind::kDigit, 4}},
    {"5", {KeyKind::kDigit, 5}},
    {"6", {KeyKind::kDigit, 6}},
    {"7", {KeyKind::kDigit, 7}},
    {"8", {KeyKind::kDigit, 8}},
    {"9", {KeyKind::kDigit, 9}},
    {kOperatorCaptions[0], {KeyKind::kOperator, 0}},
    {kOperatorCaptions[1], {KeyKind::kOperator, 1}},
    {kOperatorCaptions[2], {KeyKind::kOperator, 2}},
    {kOperatorCaptions[3], {KeyKind::kOperator, 3}},
    {kOperatorCaptions[4], {KeyKind::kOperator, 4}},
    {kOperatorCaptions[5], {KeyKind::kOperator, 5}},
    {".", {KeyKind::kDecimal}},
    {"C", {KeyKind::kClear}},
    {"π", {KeyKind::kPi}},
};

constexpr std::string_view CaptionOf(CalculatorKey key) {
  for (const KeypadKey& entry : kKeypad) {
    if (entry.key == key) return entry.caption;
  }
  return {};
}

constexpr std::optional<CalculatorKey> KeyWithCaption(std::string_view caption) {
  for (const KeypadKey& entry : kKeypad) {
    if (entry.caption == caption) return entry.key;
  }
  return std::nullopt;
}

// What a key works on besides the calculator state and the display text.
struct KeyContext {
  char sep;                    // the decimal separator of the user's number settings
  std::string_view kreiszahl;  // the digit text, for the π key
};

// What a key press leaves for the window to show.
struct KeyOutcome {
  std::string display;
  std::string warning;  // for a box titled kWarningTitle, shown before the display; may be empty
};

// Presses one key on the display text as it stands (the user may have edited it).
KeyOutcome PressKey(CalculatorState& state, std::string display, CalculatorKey key,
                    const KeyContext& context);

}  // namespace zirkulon
