#include "calculator/evaluation.h"

#include "calculator/decimal_text.h"
#include "calculator/number_conversions.h"
#include "calculator/scaled_decimal.h"
#include "calculator/warnings.h"

namespace zirkulon {
namespace {

std::string_view WarningFor(NumberError error) {
  switch (error) {
    case NumberError::kNotANumber:
      return kWarningNotANumber;
    case NumberError::kOutOfRange:
      return kWarningTooLarge;
    case NumberError::kDivisionByZero:
      return kWarningDivisionByZero;
  }
  return kWarningNotANumber;
}

// The first operand stays: a refusal, or a second operand that cannot be used.
Evaluation Refused(std::string_view warning) {
  return {std::nullopt, warning};
}
Evaluation Refused(NumberError error) {
  return Refused(WarningFor(error));
}

Evaluation FirstOperandUnusable(NumberError error) {
  return {std::nullopt, WarningFor(error), true};
}

template <class Result>
Evaluation Done(const Outcome<Result>& result) {
  if (!result.ok()) return Refused(result.error());
  return {NumberValue(result.value()), {}};
}

// The held first operand read as a decimal; where that fails, the first operand is unusable.
Outcome<ScaledDecimal> FirstAsDecimal(const NumberValue& first, char sep) {
  const Outcome<Number> number = ReadNumber(first, sep);
  if (!number.ok()) return number.error();
  return ToDecimal(number.value());
}

// "+", "-" and "X": the first operand as a decimal, then the second.
template <class Operation>
Evaluation EvaluateOnDecimals(const NumberValue& first, std::string_view second, char sep,
                              Operation operation) {
  const Outcome<ScaledDecimal> first_decimal = FirstAsDecimal(first, sep);
  if (!first_decimal.ok()) return FirstOperandUnusable(first_decimal.error());
  const Outcome<ScaledDecimal> second_decimal = ParseDecimal(second, sep);
  if (!second_decimal.ok()) return Refused(second_decimal.error());
  return Done(operation(first_decimal.value(), second_decimal.value()));
}

// "/": whether the divisor is zero comes first.
Evaluation EvaluateQuotient(const NumberValue& first, std::string_view second, char sep) {
  const Outcome<ScaledDecimal> divisor = ParseDecimal(second, sep);
  if (!divisor.ok()) return Refused(divisor.error());
  if (divisor.value().IsZero()) return Refused(kWarningDivisionByZero);
  const Outcome<ScaledDecimal> dividend = FirstAsDecimal(first, sep);
  if (!dividend.ok()) return FirstOperandUnusable(dividend.error());
  return Done(Divide(dividend.value(), divisor.value()));
}

// "x^y": a negative base has a real power only for a whole exponent. Both terms are asked of the
// operands as read, the base as the number it is: a tiny negative power result stays negative.
Evaluation EvaluatePower(const NumberValue& first, std::string_view second, char sep) {
  const Outcome<Number> base = ReadNumber(first, sep);
  if (!base.ok()) return FirstOperandUnusable(base.error());
  const Outcome<ScaledDecimal> exponent = ParseDecimal(second, sep);
  if (!exponent.ok()) return Refused(exponent.error());
  const bool base_at_least_zero = IsAtLeastZero(base.value());
  const bool exponent_whole = exponent.value() == Floor(exponent.value());
  if (!base_at_least_zero && !exponent_whole) return Refused(kWarningNegativeRoot);
  const Outcome<ScaledDecimal> base_decimal = ToDecimal(base.value());
  if (!base_decimal.ok()) return FirstOperandUnusable(base_decimal.error());
  return Done(Power(base_decimal.value(), exponent.value()));
}

}  // namespace

Evaluation Evaluate(Operator operation, const NumberValue& first, std::string_view second,
                    char sep) {
  switch (operation) {
    case Operator::kPlus:
      return EvaluateOnDecimals(first, second, sep, Add);
    case Operator::kMinus:
      return EvaluateOnDecimals(first, second, sep, Subtract);
    case Operator::kTimes:
      return EvaluateOnDecimals(first, second, sep, Multiply);
    case Operator::kDivide:
      return EvaluateQuotient(first, second, sep);
    case Operator::kPower:
      return EvaluatePower(first, second, sep);
    case Operator::kEquals:
      return Done(ParseDecimal(second, sep));  // the second operand becomes the result
  }
  return {};  // not reached: every operator is handled above
}

}  // namespace zirkulon
