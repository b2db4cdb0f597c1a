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

// A refusal, or a second operand that cannot be used: the first operand stays.
Evaluation Refused(std::string warning) {
  return {std::move(warning), false};
}
Evaluation Refused(NumberError error) {
  return Refused(WarningFor(error));
}

// Without its first operand the calculation has nothing to go on with.
Evaluation FirstOperandUnusable(NumberError error) {
  return {WarningFor(error), true};
}

template <class Result>
Evaluation Stored(CalculatorState& state, const Outcome<Result>& result) {
  if (!result.ok()) return Refused(result.error());
  state.ergebnis = result.value();
  return {};
}

// Converts the first operand, then the second, and keeps what the operation makes of them.
template <class Operation>
Evaluation OnDecimals(CalculatorState& state, char sep, Operation operation) {
  const Outcome<ScaledDecimal> first = ToDecimal(state.ergebnis, sep);
  if (!first.ok()) return FirstOperandUnusable(first.error());
  const Outcome<ScaledDecimal> second = ToDecimal(state.operand, sep);
  if (!second.ok()) return Refused(second.error());
  return Stored(state, operation(first.value(), second.value()));
}

// "/": the divisor is asked whether it is zero before either operand is converted.
Evaluation EvaluateQuotient(CalculatorState& state, char sep) {
  const Outcome<bool> divisor_is_zero = EqualsZero(state.operand, sep);
  if (!divisor_is_zero.ok()) return Refused(divisor_is_zero.error());
  if (divisor_is_zero.value()) return Refused(std::string(kWarningDivisionByZero));
  return OnDecimals(state, sep, Divide);
}

// "x^y": both terms of the test are asked of the operands as they are held; a negative base has
// a real power only for a whole exponent. A power result is compared as the floating-point
// number it is, so a tiny negative result stays negative.
Evaluation EvaluatePower(CalculatorState& state, char sep) {
  const Outcome<bool> base_not_negative = IsAtLeastZero(state.ergebnis, sep);
  if (!base_not_negative.ok()) return FirstOperandUnusable(base_not_negative.error());
  const Outcome<ScaledDecimal> whole_exponent = WholePart(state.operand, sep);
  if (!whole_exponent.ok()) return Refused(whole_exponent.error());
  const Outcome<bool> exponent_is_whole = NumbersEqual(state.operand, whole_exponent.value(), sep);
  if (!exponent_is_whole.ok()) return Refused(exponent_is_whole.error());
  if (!base_not_negative.value() && !exponent_is_whole.value()) {
    return Refused(std::string(kWarningNegativeRoot));
  }
  return OnDecimals(state, sep, Power);
}

// Carries out the pending operation on `ergebnis` and the display text saved in `anzeige`, each
// test and conversion in the order the operation asks for them. A refusal or a second operand
// that cannot be used leaves `ergebnis` as it was.
Evaluation Evaluate(CalculatorState& state, char sep) {
  state.operand = state.anzeige;
  const std::string& op = state.rechenart;
  if (op == "=") return Stored(state, ToDecimal(state.operand, sep));
  if (op == "/") return EvaluateQuotient(state, sep);
  if (op == "x^y") return EvaluatePower(state, sep);
  // "+", "-" and "X" convert the first operand before the second.
  if (op == "+") return OnDecimals(state, sep, Add);
  if (op == "-") return OnDecimals(state, sep, Subtract);
  if (op == "X") return OnDecimals(state, sep, Multiply);
  return {};  // no operation pending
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
      Evaluation evaluation = Evaluate(state, sep);
      if (evaluation.first_operand_unusable) {
        PressClear(state, display, sep);
        return evaluation.warning;
      }
      warning = std::move(evaluation.warning);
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
