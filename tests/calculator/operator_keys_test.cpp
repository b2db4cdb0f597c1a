#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "calculator/warnings.h"
#include "tests/key_session.h"

namespace zirkulon::test {
namespace {

const std::string kDivision(kWarningDivisionByZero);
const std::string kRoot(kWarningNegativeRoot);
const std::string kNotNumber(kWarningNotANumber);
const std::string kTooLarge(kWarningTooLarge);

struct Calculation {
  const char* keys;
  const char* shown;  // the final display, with "," as separator
  std::vector<std::string> warnings = {};
};

const Calculation kCalculations[] = {
    {"1 2 + 3 =", "15"},
    {"1 2 + 3 = =", "15"},  // a further "=" computes nothing
    {"3 + 4 = 9 +", "9"},   // the pending "=" takes the newly typed number
    {"3 + 4 = 9 + 1 =", "10"},
    {"2 + 3 X", "5"},
    {"2 + 3 X 4 =", "20"},  // left to right, no precedence
    {"5 + X 2 =", "10"},    // a second operator key replaces the pending one
    {"5 - - 3 =", "8"},     // the second "-" is the sign of 3
    {"5 + - 3 =", "2"},
    {"-", "-0,"},
    {"- 5 + 2 =", "-3"},
    {"- -", "-0,"},
    {"3 + 4 = - 2 =", "5"},  // after a result "-" subtracts
    {"+ 5 =", "5,"},         // "+" at the start only sets the pending operation
    {"1 / 3 =", "0,3333333333333333333333333333"},
    {"2 / 3 =", "0,6666666666666666666666666667"},
    {"1 0 / 4 =", "2,5"},
    {"0 . 5 - 0 . 5 =", "0"},
    {"1 . 5 X 1 . 5 =", "2,25"},
    {"0 . 1 + 0 . 2 =", "0,3"},  // exact decimals
    {"2 x^y 1 0 =", "1024"},
    {"- 8 x^y 3 =", "-512"},
    {"2 x^y 0 . 5 =", "1,4142135623731"},
    {"1 0 x^y - 5 =", "1E-05"},
    {"2 x^y 1 0 0 =", "1,26765060022823E+30"},
    {"2 x^y 0 . 5 X 2 =", "2,8284271247462"},  // a power result goes on as its shown text
    {"5 + C =", "0,"},                         // clear drops the pending operation
    // π as either operand; the sessions' digit text is «3.14159»
    {"π X 2 =", "6,28318"},
    {"2 X π =", "6,28318"},
    {"5 + π =", "8,14159"},
    // refusals: the first operand stays and the calculation goes on
    {"7 / 0 =", "7,", {kDivision}},
    {"7 / 0 = + 1 =", "8", {kDivision}},
    {"7 / 0 X 3 =", "21", {kDivision}},  // the key pressed at the refusal is pending
    {"- 8 x^y 0 . 5 =", "-8,", {kRoot}},
    {"0 x^y - 1 =", "0,", {kDivision}},  // zero to a negative power
    {"9 x^y 9 9 9 =", "9,", {kTooLarge}},
    {"7 9 2 2 8 1 6 2 5 1 4 2 6 4 3 3 7 5 9 3 5 4 3 9 5 0 3 3 5 + 1 =",
     "79228162514264337593543950335,",
     {kTooLarge}},
    // the lone sign taken as first operand: nothing to go on with, so everything is cleared
    {"5 + - X 3 =", "0,", {kNotNumber}},
    {"6 X - + 2 =", "0,", {kNotNumber}},       // the "+" took the lone sign as first operand
    {"2 x^y 1 0 0 + 1 =", "0,", {kTooLarge}},  // 1,26…E+30 is beyond the decimal range
};

// Where the order of the tests and conversions decides what happens.
const Calculation kOrderDecides[] = {
    // The divisor is asked about zero first: the lone sign stays as the first operand, shown as
    // after any refusal, and the next calculation finds it unusable.
    {"5 / - X 0 =", "-", {kDivision}},
    {"5 / - X 0 = + 1 =", "0,", {kDivision, kNotNumber}},
    {"5 / - X 3 =", "0,", {kNotNumber}},
    // The lone sign as first operand of the other operations.
    {"5 + - X 3 =", "0,", {kNotNumber}},
    {"5 - - X 3 =", "0,", {kNotNumber}},
    {"5 X - X 3 =", "0,", {kNotNumber}},
    {"5 x^y - X 3 =", "0,", {kNotNumber}},
    // A tiny negative power result is negative, though its decimal would be zero.
    {"- . 1 x^y 3 1 x^y . 5 =", "-1E-31", {kRoot}},
    {"- . 1 x^y 3 1 x^y 2 =", "0"},
    // A power result beyond the decimal range as base: the sign test passes on the number as it
    // is; only the conversion that follows fails, and the base is the first operand.
    {"2 x^y 1 0 0 x^y 2 =", "0,", {kTooLarge}},
    {"2 x^y 1 0 0 x^y . 5 =", "0,", {kTooLarge}},
    // Negative and beyond the range: a broken exponent is refused before the base is converted.
    {"- 2 x^y 1 0 1 x^y . 5 =", "-2,53530120045646E+30", {kRoot}},
    {"- 2 x^y 1 0 1 x^y 3 =", "0,", {kTooLarge}},
};

class OperatorKeys : public ::testing::TestWithParam<char> {};

void ExpectCalculations(std::span<const Calculation> calculations, char sep) {
  for (const Calculation& calculation : calculations) {
    KeySession calc(sep);
    calc.PressAll(calculation.keys);
    EXPECT_EQ(calc.display, WithSeparator(calculation.shown, sep)) << calculation.keys;
    EXPECT_EQ(calc.warnings, calculation.warnings) << calculation.keys;
  }
}

TEST_P(OperatorKeys, CalculationsShowTheirResultsAndWarnings) {
  ExpectCalculations(kCalculations, GetParam());
}

TEST_P(OperatorKeys, TestsAndConversionsComeInTheOperationsOrder) {
  ExpectCalculations(kOrderDecides, GetParam());
}

// The operator keys read the display as the user left it.
struct HandEdit {
  const char* keys_before;
  const char* edited;  // with "," as separator
  const char* keys_after;
  const char* shown;
  std::vector<std::string> warnings = {};
};

const HandEdit kHandEdits[] = {
    {"5 + 3", "-1,5E2", "=", "-145"},
    // A second operand that cannot be used keeps the first; "=" is pending and takes the 2.
    {"5 + 3", "drei", "= 2 =", "2", {kNotNumber}},
    // The divisor is asked first, so its warning comes and the lone sign stays.
    {"5 / - X 3", "drei", "=", "-", {kNotNumber}},
    // A first operand that cannot be used clears the calculator: the minus key types a sign.
    {"5", "5a", "+ 3 =", "0,", {kNotNumber}},
    {"5", "5a", "+ 3 = - 2 + 1 =", "-1", {kNotNumber}},
};

TEST_P(OperatorKeys, OperandsAreReadFromTheDisplayAsEdited) {
  const char sep = GetParam();
  for (const HandEdit& edit : kHandEdits) {
    KeySession calc(sep);
    calc.PressAll(edit.keys_before);
    calc.display = WithSeparator(edit.edited, sep);
    calc.PressAll(edit.keys_after);
    EXPECT_EQ(calc.display, WithSeparator(edit.shown, sep)) << edit.edited;
    EXPECT_EQ(calc.warnings, edit.warnings) << edit.edited;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, OperatorKeys, ::testing::Values(',', '.'));

}  // namespace
}  // namespace zirkulon::test
