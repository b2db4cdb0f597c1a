#include <gtest/gtest.h>

#include <string>

#include "tests/key_session.h"
#include "tools/built_digit_text.h"

namespace zirkulon::test {
namespace {

class PiKey : public ::testing::TestWithParam<char> {};

// «3,» and all but the last two places of the digit file.
TEST_P(PiKey, ShowsAsManyCharactersAsTheFileHasPlacesWithTheUsersSeparator) {
  const char sep = GetParam();
  const std::string& digit_text = BuiltDigitText();
  ASSERT_EQ(digit_text.size(), kBuiltPiPlaces + 2);
  KeySession calc(sep, digit_text);
  calc.Press("π");
  ASSERT_EQ(calc.display.size(), kBuiltPiPlaces);
  EXPECT_EQ(calc.display, std::string("3") + sep + digit_text.substr(2, kBuiltPiPlaces - 2));
  calc.Press("7");
  EXPECT_EQ(calc.display.size(), kBuiltPiPlaces + 1);
  EXPECT_EQ(calc.display.back(), '7');
}

TEST_P(PiKey, ShowsAShorterTextWhole) {
  const char sep = GetParam();
  KeySession calc(sep, "3.1415");
  calc.Press("π");
  EXPECT_EQ(calc.display, WithSeparator("3,1415", sep));
}

// The whole π text is an operand: read to the 28 places a decimal holds, and rounded there.
TEST_P(PiKey, TheWholeTextIsAnOperand) {
  const char sep = GetParam();
  const struct {
    const char* keys;
    const char* shown;
  } calculations[] = {
      {"π X 2 =", "6,2831853071795864769252867666"},
      {"π + 0 =", "3,1415926535897932384626433833"},
      {"π 7 - 3 =", "0,1415926535897932384626433833"},
      {"2 x^y π =", "8,82497782707629"},
  };
  for (const auto& calculation : calculations) {
    KeySession calc(sep, BuiltDigitText());
    calc.PressAll(calculation.keys);
    EXPECT_EQ(calc.display, WithSeparator(calculation.shown, sep)) << calculation.keys;
    EXPECT_TRUE(calc.warnings.empty()) << calculation.keys;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, PiKey, ::testing::Values(',', '.'));

}  // namespace
}  // namespace zirkulon::test
