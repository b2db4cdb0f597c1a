#include "operator_keys.h"

#include "calculator_keys.h"
#include "number_conversions.h"
#include "warnings.h"

namespace zirkulon {
namespace {

std::string WarningFor(NumberError error) {
  switch (error) {
    case NumberError::kNotANumber:
      return std::string(kWarningNotANumber);
    case NumberError::kOutOfRange:
      return std::string(kWarningTooLarge);
    case NumberError::kDivisionByZero:
      return std::string(kWarningDivisionByZero);
  }
  return std::string(kWarningNotANumber);
}

struct Evaluation {
  std::string warning;  // empty when the operation went through
  bool first_operand_unusable = false;
};

// Carries out the pending operation on `ergebnis` and the display text saved in `anzeige`.
// A refusal or a failed conversion of the second operand leaves `ergebnis` as it was.
Evaluation Evaluate(CalculatorState& state, char sep) {
  state.operand = state.anzeige;
  const std::string& op = state.rechenart;

  const Outcome<ScaledDecimal> second = ToDecimal(state.operand, sep);
  if (op == "=") {
    if (!second.ok()) return {WarningFor(second.error())};
    state.ergebnis = second.value();
    return {};
  }

  // Every other operation needs the first operand; without it there is nothing to go on with.
  const Outcome<ScaledDecimal> first = ToDecimal(state.ergebnis, sep);
  if (!first.ok()) return {WarningFor(first.error()), true};
  if (!second.ok()) return {WarningFor(second.error())};
  const ScaledDecimal& a = first.value();
  const ScaledDecimal& b = second.value();

  if (op == "x^y") {
    // A negative base has a real power only for a whole exponent.
    if (a.negative() && !b.IsWhole()) return {std::string(kWarningNegativeRoot)};
    const Outcome<double> power = Power(a, b);
    if (!power.ok()) return {WarningFor(power.error())};
    state.ergebnis = power.value();
    return {};
  }
  if (op == "/" && b.IsZero()) return {std::string(kWarningDivisionByZero)};

  Outcome<ScaledDecimal> result = NumberError::kNotANumber;
  if (op == "+") {
    result = Add(a, b);
  } else if (op == "-") {
    result = Subtract(a, b);
  } else if (op == "X") {
    result = Multiply(a, b);
  } else if (op == "/") {
    result = Divide(a, b);
  } else {
    return {};  // no operation pending
  }
  if (!result.ok()) return {WarningFor(result.error())};
  state.ergebnis = result.value();
  return {};
}

}  // namespace

std::string PressOperator(CalculatorState& state, std::string& display, int index, char sep) {
  if (index < 0 || index >= static_cast<int>(kOperatorCaptions.size())) return {};
  const std::string_view key = kOperatorCaptions[static_cast<std::size_t>(index)];
  // The choices below read the entry state as it was when the key was pressed.
  const std::string pressed_in = state.zustand;

  state.anzeige = display;
  if (pressed_in == kStateNums) ++state.zaehler;

  std::string warning;
  switch (state.zaehler) {
    case 0:  // no operand yet: "-" types the sign of the first number
      if (key == "-" && pressed_in != kStateNeg) {
        display.insert(0, 1, '-');
        state.zustand = kStateNeg;
      }
      break;
    case 1:  // an operand or a result is held; "-" after an operator types the sign
      state.ergebnis = display;
      if (key == "-" && pressed_in != kStateNums && state.rechenart != "=") {
        display = "-";
        state.zustand = kStateNeg;
      }
      break;
    default: {  // the second operand is complete
      const Evaluation evaluation = Evaluate(state, sep);
      if (evaluation.first_operand_unusable) {
        PressClear(state, display, sep);
        return evaluation.warning;
      }
      warning = evaluation.warning;
      display = ToText(state.ergebnis, sep);
      state.zaehler = 1;
      break;
    }
  }

  if (state.zustand != kStateNeg) {
    state.zustand = kStateOps;
    state.rechenart = key;
  }
  return warning;
}

}  // namespace zirkulon
