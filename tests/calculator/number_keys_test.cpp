#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/key_session.h"

namespace zirkulon::test {
namespace {

class NumberKeys : public ::testing::TestWithParam<char> {};

struct Typing {
  const char* keys;
  std::vector<std::string> shown;  // the display after each key, with "," as separator
};

// The sessions' digit text is «3.14159».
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
    // π is a number being typed that has its separator: digits go to its end
    {"π 2 6", {"3,14159", "3,141592", "3,1415926"}},
    {"π .", {"3,14159", "3,14159"}},
    {"1 2 π", {"1,", "12,", "3,14159"}},
    {"- π 1", {"-0,", "3,14159", "3,141591"}},  // π replaces the sign
};

TEST_P(NumberKeys, DigitPointAndPiKeysBuildTheNumber) {
  const char sep = GetParam();
  for (const Typing& typing : kTyping) {
    KeySession calc(sep);
    EXPECT_EQ(calc.display, WithSeparator("0,", sep));  // the start
    std::vector<std::string> expected;
    for (const std::string& text : typing.shown) expected.push_back(WithSeparator(text, sep));
    EXPECT_EQ(calc.PressAll(typing.keys), expected) << typing.keys;
  }
}

// After the clear key, once or twice, the calculator goes on exactly as after the start,
// whatever it held, typed or had pending.
TEST_P(NumberKeys, ClearIsAFreshStartAndTwiceIsLikeOnce) {
  const char sep = GetParam();
  const char* const before_clear[] = {"5 + 3 . 2", "6 X -", "π 7", "7 / 0 =", "2 x^y 1 0 ="};
  const char* const after_clear[] = {"= 4", "- 4 + 1 =", "+ 5 =", ". 5 X 2 =", "3 - 1 =", "π -"};
  for (const char* after : after_clear) {
    KeySession fresh(sep);
    const std::vector<std::string> expected = fresh.PressAll(after);
    for (const char* before : before_clear) {
      for (const char* clear : {"C", "C C"}) {
        KeySession calc(sep);
        calc.PressAll(before);
        calc.PressAll(clear);
        EXPECT_EQ(calc.display, WithSeparator("0,", sep)) << before << " " << clear;
        EXPECT_EQ(calc.PressAll(after), expected) << before << " " << clear << " " << after;
      }
    }
  }
}

// A display edited by hand while a whole number is typed: the digit goes in front of the first
// separator, or, where the user deleted it, the digit and a new separator go at the end.
TEST_P(NumberKeys, DigitsOnADisplayEditedByHand) {
  const char sep = GetParam();
  const struct {
    const char* edited;  // with "," as separator
    const char* keys;
    const char* shown;
  } edits[] = {
      {"12", "3", "123,"},
      {"12", "3 4", "1234,"},
      {"12,5", "7", "127,"},
      {"", "7", "7,"},
  };
  for (const auto& edit : edits) {
    KeySession calc(sep);
    calc.Press("1");
    calc.display = WithSeparator(edit.edited, sep);
    calc.PressAll(edit.keys);
    EXPECT_EQ(calc.display, WithSeparator(edit.shown, sep)) << edit.edited << " " << edit.keys;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, NumberKeys, ::testing::Values(',', '.'));

}  // namespace
}  // namespace zirkulon::test
