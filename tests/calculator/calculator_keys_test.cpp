#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/key_session.h"

namespace zirkulon::test {
namespace {

class EntryKeys : public ::testing::TestWithParam<char> {};

TEST_P(EntryKeys, StartShowsZeroAndTheSeparator) {
  KeySession calc(GetParam());
  EXPECT_EQ(calc.display, WithSeparator("0,", GetParam()));
  EXPECT_EQ(calc.state.zustand, "NONE");
  EXPECT_EQ(calc.state.rechenart, " ");
  EXPECT_EQ(calc.state.zaehler, 0);
  EXPECT_FALSE(calc.state.komma);
}

struct Typing {
  const char* keys;
  std::vector<std::string> shown;  // the display after each key, with "," as separator
};

const Typing kTyping[] = {
    {"1 2", {"1,", "12,"}},
    {"0 0 7", {"0,", "00,", "007,"}},  // leading zeros are kept
    {". 5", {"0,", "0,5"}},
    {"1 . . 5", {"1,", "1,", "1,", "1,5"}},  // a second point changes nothing
    {"1 2 . 5 .", {"1,", "12,", "12,", "12,5", "12,5"}},
    {"- 4", {"-0,", "-4,"}},  // the sign typed first
    {"- .", {"-0,", "-0,"}},
    {"- . 2 5", {"-0,", "-0,", "-0,2", "-0,25"}},
    {"5 + 3", {"5,", "5,", "3,"}},          // after an operator a new number starts
    {"5 + - 4", {"5,", "5,", "-", "-4,"}},  // the sign after an operator
    {"5 + .", {"5,", "5,", "0,"}},
    {"3 + 4 = 9", {"3,", "3,", "4,", "7", "9,"}},
};

TEST_P(EntryKeys, DigitAndPointKeysBuildTheNumber) {
  const char sep = GetParam();
  for (const Typing& typing : kTyping) {
    KeySession calc(sep);
    std::vector<std::string> expected;
    for (const std::string& text : typing.shown) expected.push_back(WithSeparator(text, sep));
    EXPECT_EQ(calc.PressAll(typing.keys), expected) << typing.keys;
    EXPECT_EQ(calc.state.zustand, "NUMS") << typing.keys;
  }
}

TEST_P(EntryKeys, ClearResetsEverythingAndTwiceIsLikeOnce) {
  const char sep = GetParam();
  KeySession calc(sep);
  calc.PressAll("5 + 3 . 2 C");
  const CalculatorState once = calc.state;
  EXPECT_EQ(calc.display, WithSeparator("0,", sep));
  EXPECT_EQ(once.zustand, "NONE");
  EXPECT_EQ(once.rechenart, " ");
  EXPECT_EQ(once.zaehler, 0);
  EXPECT_FALSE(once.komma);
  EXPECT_EQ(std::get<ScaledDecimal>(once.ergebnis), ScaledDecimal::FromInteger(0));
  EXPECT_EQ(std::get<ScaledDecimal>(once.operand), ScaledDecimal::FromInteger(0));

  calc.Press("C");
  EXPECT_EQ(calc.display, WithSeparator("0,", sep));
  EXPECT_EQ(calc.state.zustand, once.zustand);
  EXPECT_EQ(calc.state.komma, once.komma);
  EXPECT_EQ(calc.state.zaehler, once.zaehler);
  EXPECT_EQ(calc.state.rechenart, once.rechenart);
  EXPECT_EQ(calc.state.ergebnis, once.ergebnis);
  EXPECT_EQ(calc.state.anzeige, once.anzeige);  // the clear key leaves it alone
}

TEST_P(EntryKeys, DigitsAfterTheSeparatorWentInGoToTheEnd) {
  const char sep = GetParam();
  KeySession calc(sep);
  calc.display = WithSeparator("3,14159", sep);  // as the π key leaves it
  calc.state.zustand = "NUMS";
  calc.state.komma = true;
  calc.PressAll("2 6");
  EXPECT_EQ(calc.display, WithSeparator("3,1415926", sep));
}

// A display edited by hand while a whole number is typed (komma still false): the digit goes in
// front of the first separator, or, where the user deleted it, the digit and a new separator go
// at the end.
TEST_P(EntryKeys, DigitsOnADisplayEditedByHand) {
  const char sep = GetParam();
  const struct {
    const char* edited;  // with "," as separator
    const char* keys;
    const char* shown;
  } edits[] = {
      {"12", "3", "123,"},
      {"12", "3 4", "1234,"},
      {"12,5", "7", "127,"},
  };
  for (const auto& edit : edits) {
    KeySession calc(sep);
    calc.Press("1");
    calc.display = WithSeparator(edit.edited, sep);
    calc.PressAll(edit.keys);
    EXPECT_EQ(calc.display, WithSeparator(edit.shown, sep)) << edit.edited << " " << edit.keys;
  }
}

TEST(EntryKeysIndex, KeysOutsideTheKeypadChangeNothing) {
  KeySession calc(',');
  calc.Press("4");
  PressDigit(calc.state, calc.display, 10, ',');
  PressDigit(calc.state, calc.display, -1, ',');
  EXPECT_EQ(PressOperator(calc.state, calc.display, 6, ','), "");
  EXPECT_EQ(calc.display, "4,");
  EXPECT_EQ(calc.state.zaehler, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, EntryKeys, ::testing::Values(',', '.'));

}  // namespace
}  // namespace zirkulon::test
