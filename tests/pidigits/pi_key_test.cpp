#include "pidigits/pi_key.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator_keys.h"
#include "calculator/operator_keys.h"
#include "tests/with_separator.h"
#include "tools/built_digit_text.h"

namespace zirkulon::test {
namespace {

constexpr int kTimesKey = 1;
constexpr int kEqualsKey = 4;

TEST(PiKey, ShowsTheFirst50000CharactersWithTheUsersSeparator) {
  const std::string& kreiszahl = BuiltDigitText();
  ASSERT_EQ(kreiszahl.size(), 50002u);
  for (const char sep : {',', '.'}) {
    CalculatorState state;
    std::string display = "0,";
    PressPi(state, display, kreiszahl, sep);
    ASSERT_EQ(display.size(), 50000u) << "sep " << sep;
    EXPECT_EQ(display, std::string("3") + sep + kreiszahl.substr(2, 49998)) << "sep " << sep;
  }
}

TEST(PiKey, ShowsAShorterTextWhole) {
  for (const char sep : {',', '.'}) {
    CalculatorState state;
    std::string display;
    PressPi(state, display, "3.1415", sep);
    EXPECT_EQ(display, WithSeparator("3,1415", sep));
  }
}

TEST(PiKey, MakesTheDisplayANumberBeingTypedAndKeepsTheOperation) {
  CalculatorState state;
  state.zustand = std::string(kStateOps);
  state.komma = false;
  state.zaehler = 1;
  state.ergebnis = ScaledDecimal::FromInteger(12);
  state.operand = std::string("7");
  state.rechenart = std::string(kOperatorCaptions[3]);
  std::string display = "12";

  PressPi(state, display, "3.1415", ',');
  EXPECT_EQ(state.zustand, kStateNums);
  EXPECT_TRUE(state.komma);
  EXPECT_EQ(state.zaehler, 1);
  EXPECT_EQ(state.ergebnis, NumberValue(ScaledDecimal::FromInteger(12)));
  EXPECT_EQ(state.operand, NumberValue(std::string("7")));
  EXPECT_EQ(state.rechenart, kOperatorCaptions[3]);
}

TEST(PiKey, GoesOnWithTheCalculatorKeys) {
  for (const char sep : {',', '.'}) {
    CalculatorState state;
    std::string display;
    StartCalculator(state, display, sep);
    PressPi(state, display, BuiltDigitText(), sep);
    EXPECT_EQ(PressOperator(state, display, kTimesKey, sep), "");
    PressDigit(state, display, 2, sep);
    EXPECT_EQ(PressOperator(state, display, kEqualsKey, sep), "");
    EXPECT_EQ(display, WithSeparator("6,2831853071795864769252867666", sep));
  }
}

TEST(PiKey, DigitKeyAppendsAfterTheLastPlaceShown) {
  CalculatorState state;
  std::string display;
  StartCalculator(state, display, ',');
  PressPi(state, display, BuiltDigitText(), ',');
  const std::string shown = display;
  PressDigit(state, display, 7, ',');
  EXPECT_EQ(display, shown + "7");
}

}  // namespace
}  // namespace zirkulon::test
