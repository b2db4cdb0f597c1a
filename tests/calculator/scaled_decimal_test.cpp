#include "calculator/scaled_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/decimal_text.h"
#include "tests/decimal_texts.h"
#include "tests/with_separator.h"

namespace zirkulon::test {
namespace {

// A table's text, written with ",", read with sep.
ScaledDecimal Parsed(std::string_view text, char sep) {
  return ParsedDecimal(WithSeparator(text, sep), sep);
}

constexpr std::string_view kLargest = "79228162514264337593543950335";  // 2^96 - 1
constexpr std::string_view kMostNegative = "-79228162514264337593543950335";
constexpr std::string_view kSmallest = "0,0000000000000000000000000001";

class DecimalWithSeparator : public ::testing::TestWithParam<char> {};
INSTANTIATE_TEST_SUITE_P(BothSeparators, DecimalWithSeparator, ::testing::Values(',', '.'));

struct Operation {
  char op;
  std::string_view a;
  std::string_view b;
  std::string_view expected;  // with "," as separator, or an error's name
};

const Operation kOperations[] = {
    {'/', "1", "3", "0,3333333333333333333333333333"},
    {'/', "2", "3", "0,6666666666666666666666666667"},
    {'/', "10", "3", "3,3333333333333333333333333333"},
    {'/', "100", "3", "33,333333333333333333333333333"},
    {'/', "1", "7", "0,1428571428571428571428571429"},
    {'/', "-1", "3", "-0,3333333333333333333333333333"},
    {'/', "123456789", "1000", "123456,789"},
    {'/', "0", "5", "0"},
    {'/', "1", kLargest, "0"},  // 1,26e-29 is below half of the smallest step
    {'/', "2", "0,0000000000000000000000000002", "10000000000000000000000000000"},
    {'/', kLargest, "0,1", "<out of range>"},
    {'/', kLargest, "-1", "-79228162514264337593543950335"},
    {'+', "1,5", "2,25", "3,75"},
    {'+', "0,1", "0,2", "0,3"},
    {'+', "-1,5", "1,5", "0"},  // never -0
    {'+', kLargest, "0,5", "<out of range>"},
    {'+', kLargest, "0,4", "79228162514264337593543950335"},
    {'+', "79228162514264337593543950334", "0,5", "79228162514264337593543950334"},  // tie, even
    {'+', kLargest, kSmallest, "79228162514264337593543950335"},
    {'+', "1", kSmallest, "1,0000000000000000000000000001"},
    {'+', "10", kSmallest, "10"},  // 29 digits at scale 28 do not fit, so the 1 is lost
    {'-', "1", "1", "0"},
    {'-', kLargest, "0,5", "79228162514264337593543950334"},  // tie, even
    {'-', kSmallest, kSmallest, "0"},
    {'-', kMostNegative, "1", "<out of range>"},
    {'-', kMostNegative, "-1", "-79228162514264337593543950334"},
    {'-', "0,3", "0,5", "-0,2"},
    {'*', kSmallest, "0,5", "0"},  // a tie, to even
    {'*', "0,0000000000000000000000000003", "0,5", "0,0000000000000000000000000002"},
    {'*', kSmallest, "0,51", "0,0000000000000000000000000001"},
    {'*', kSmallest, kSmallest, "0"},
    {'*', "2,5", "-2", "-5"},
    {'*', "3,14159", "0", "0"},
    {'*', kLargest, "1", "79228162514264337593543950335"},
    {'*', kLargest, "2", "<out of range>"},
    {'*', kLargest, "-0,5", "-39614081257132168796771975168"},  // ...67,5 ties to even
    {'*', "7,9228162514264337593543950335", "10", "79,228162514264337593543950335"},
    {'*', "1,1", "1,1", "1,21"},
    // Rounded at 28 places these reach 2^96, so one place less is kept.
    {'*', "7,9228162514264337593543950328", "1,0000000000000000000000000001",
     "7,922816251426433759354395034"},
    {'/', "7,9228162514264337593543950328", "0,9999999999999999999999999999",
     "7,922816251426433759354395034"},
};

TEST_P(DecimalWithSeparator, OperationsRoundOnceAtTheFinestScaleThatFits) {
  const char sep = GetParam();
  for (const Operation& operation : kOperations) {
    const ScaledDecimal a = Parsed(operation.a, sep);
    const ScaledDecimal b = Parsed(operation.b, sep);
    EXPECT_EQ(Describe(Apply(operation.op, a, b), sep), WithSeparator(operation.expected, sep))
        << operation.a << ' ' << operation.op << ' ' << operation.b;
  }
}

struct Reading {
  std::string_view text;  // with "," as separator
  std::string_view expected;
};

const Reading kReadings[] = {
    {"12,", "12"},
    {",5", "0,5"},
    {"-0,5", "-0,5"},
    {"+7", "7"},
    {"-0", "0"},
    {"-0,000", "0"},
    {"00012,3400", "12,34"},
    {"1E3", "1000"},
    {"1e-3", "0,001"},
    {"1,5E+2", "150"},
    {",5e1", "5"},
    {"12,E-1", "1,2"},
    {kLargest, kLargest},
    {"79228162514264337593543950336", "<out of range>"},
    {"79228162514264337593543950335,4", kLargest},
    {"79228162514264337593543950335,5", "<out of range>"},
    {"7,92281625142643375935439503355", "7,922816251426433759354395034"},  // 2^96 after rounding
    {"0,00000000000000000000000000005", "0"},
    {"0,000000000000000000000000000051", "0,0000000000000000000000000001"},
    {"0,00000000000000000000000000015", "0,0000000000000000000000000002"},
    {"-0,00000000000000000000000000015", "-0,0000000000000000000000000002"},
    {"-0,00000000000000000000000000005", "0"},
    {"1,00000000000000000000000000005", "1"},
    {"1,00000000000000000000000000015", "1,0000000000000000000000000002"},
    {"9,99999999999999999999999999995", "10"},
    {"1E999", "<out of range>"},
    {"1E99999999999999999999", "<out of range>"},
    {"1E9223372036854775808", "<out of range>"},  // 2^63 and 2^64 + 1 must not wrap around
    {"1E18446744073709551617", "<out of range>"},
    {"0E99999999999999999999", "0"},
    {"1E-99999999999999999999", "0"},
    {"-1e-99999999999999999999", "0"},
    {"1E-28", "0,0000000000000000000000000001"},
    {"1E28", "10000000000000000000000000000"},
    {"1E29", "<out of range>"},
    {"", "<not a number>"},
    {"-", "<not a number>"},
    {"+", "<not a number>"},
    {",", "<not a number>"},
    {"-,", "<not a number>"},
    {"1,2,3", "<not a number>"},
    {"1,,", "<not a number>"},
    {" 1", "<not a number>"},
    {"1 ", "<not a number>"},
    {"1 000", "<not a number>"},
    {"1'000", "<not a number>"},
    {"E5", "<not a number>"},
    {",E5", "<not a number>"},
    {"1E", "<not a number>"},
    {"1E+", "<not a number>"},
    {"1e-", "<not a number>"},
    {"1E5,5", "<not a number>"},
    {"1E1E1", "<not a number>"},
    {"1E 1", "<not a number>"},
    {"--1", "<not a number>"},
    {"+-1", "<not a number>"},
    {"1-", "<not a number>"},
    {"0x10", "<not a number>"},
    {"\xD9\xA1", "<not a number>"},  // an Arabic-Indic digit one
    {std::string_view("1\0", 2), "<not a number>"},
};

TEST_P(DecimalWithSeparator, ReadsTheTextFormAndRoundsExtraDigits) {
  const char sep = GetParam();
  for (const Reading& reading : kReadings) {
    const std::string text = WithSeparator(reading.text, sep);
    const Outcome<ScaledDecimal> parsed = ParseDecimal(text, sep);
    EXPECT_EQ(Describe(parsed, sep), WithSeparator(reading.expected, sep)) << text;
    const bool has_form = parsed.ok() || parsed.error() != NumberError::kNotANumber;
    EXPECT_EQ(IsDecimalText(text, sep), has_form) << text;
  }
}

TEST(DecimalText, TheOtherSeparatorIsNotANumber) {
  EXPECT_EQ(ParseDecimal("1.5", ',').error(), NumberError::kNotANumber);
  EXPECT_EQ(ParseDecimal("1,5", '.').error(), NumberError::kNotANumber);
  EXPECT_FALSE(IsDecimalText("1.000,5", ','));
  EXPECT_FALSE(IsDecimalText("1,000.5", '.'));
}

TEST(DecimalText, LongTextsAreReadInFull) {
  // The digits of π that matter for the 28 places; the rest only tell that something follows.
  std::string pi = "3,141592653589793238462643383279502884197169399375105820974944592307816";
  for (std::size_t i = 0; pi.size() < 50'002; ++i)
    pi.push_back(static_cast<char>('0' + i * 7 % 10));
  EXPECT_EQ(Describe(ParseDecimal(pi, ','), ','), "3,1415926535897932384626433833");

  const std::string zeros(100'000, '0');
  EXPECT_EQ(Describe(ParseDecimal(zeros + "1", ','), ','), "1");
  EXPECT_EQ(Describe(ParseDecimal("0," + zeros + "1", ','), ','), "0");
  EXPECT_EQ(Describe(ParseDecimal("0," + zeros + "1E100001", ','), ','), "1");
  EXPECT_EQ(Describe(ParseDecimal("1" + zeros + "E-100000", ','), ','), "1");
  EXPECT_EQ(Describe(ParseDecimal("1" + zeros, ','), ','), "<out of range>");

  // A tie is only a tie when nothing but zeros follows, however far away the next digit is.
  const std::string tie = "1,00000000000000000000000000005" + zeros;
  EXPECT_EQ(Describe(ParseDecimal(tie, ','), ','), "1");
  EXPECT_EQ(Describe(ParseDecimal(tie + "1", ','), ','), "1,0000000000000000000000000001");

  const std::string many_digits(500, '7');
  EXPECT_TRUE(IsDecimalText(many_digits, ','));
  EXPECT_EQ(ParseDecimal(many_digits, ',').error(), NumberError::kOutOfRange);
  EXPECT_TRUE(IsDecimalText("1E999", ','));
}

struct Parts {
  ScaledDecimal::Magnitude magnitude;
  int scale;
  bool negative;
  std::string_view expected;
};

constexpr ScaledDecimal::Magnitude kTenTo30 =
    ScaledDecimal::Magnitude{1'000'000'000'000'000} * 1'000'000'000'000'000;

const Parts kParts[] = {
    {5, 3, true, "-0,005"},
    {1500, 3, false, "1,5"},
    {0, 5, true, "0"},
    {7, -2, false, "700"},
    {1, 28, false, "0,0000000000000000000000000001"},
    {1, 29, false, "<out of range>"},
    {100, 30, false, "0,0000000000000000000000000001"},  // trailing zeros bring it in range
    {kTenTo30, 2, false, "10000000000000000000000000000"},
    {ScaledDecimal::kMagnitudeLimit - 1, 0, true, "-79228162514264337593543950335"},
    {ScaledDecimal::kMagnitudeLimit, 0, false, "<out of range>"},
    {ScaledDecimal::kMagnitudeLimit * 10, 1, false, "<out of range>"},
    {ScaledDecimal::kMagnitudeLimit / 10 + 1, -1, false, "<out of range>"},
    {ScaledDecimal::kMagnitudeLimit / 10, -1, false, "79228162514264337593543950330"},
    {1, -40, false, "<out of range>"},
    {0, -40, false, "0"},
};

TEST_P(DecimalWithSeparator, PartsAreKeptInCanonicalForm) {
  const char sep = GetParam();
  for (const Parts& parts : kParts) {
    const Outcome<ScaledDecimal> value =
        ScaledDecimal::FromParts(parts.magnitude, parts.scale, parts.negative);
    EXPECT_EQ(Describe(value, sep), WithSeparator(parts.expected, sep)) << parts.expected;
  }
  // Canonical form makes the defaulted comparison numeric.
  EXPECT_EQ(ScaledDecimal::FromParts(1500, 3, false).value(),
            ScaledDecimal::FromParts(15, 1, false).value());
  EXPECT_EQ(ScaledDecimal::FromParts(0, 7, true).value(), ScaledDecimal{});
  EXPECT_EQ(ScaledDecimal::FromParts(1500, 3, false).value().scale(), 1);
  EXPECT_FALSE(ScaledDecimal::FromParts(0, 7, true).value().negative());
}

TEST_P(DecimalWithSeparator, FloorGoesDownToAWholeNumber) {
  const char sep = GetParam();
  const Reading floors[] = {
      {"-2,5", "-3"},
      {"2,5", "2"},
      {"-3", "-3"},
      {"0,9999999999999999999999999999", "0"},
      {kSmallest, "0"},
      {"-0,0000000000000000000000000001", "-1"},
      {"7,9228162514264337593543950335", "7"},
      {kLargest, kLargest},
      {kMostNegative, kMostNegative},
  };
  for (const Reading& floor : floors) {
    const ScaledDecimal whole = Floor(Parsed(floor.text, sep));
    EXPECT_EQ(FormatDecimal(whole, sep), WithSeparator(floor.expected, sep)) << floor.text;
    EXPECT_EQ(whole.scale(), 0) << floor.text;
  }
}

// The precision the texts tell is the decimals' own: every place up to kDecimalPlaces is held, the
// next one is rounded away, and the largest value has kSignificantDigits digits, where one more
// digit does not fit.
TEST(DecimalPrecision, IsThePrecisionTheTextsTell) {
  const std::string places(static_cast<std::size_t>(kDecimalPlaces - 1), '0');
  const std::string finest = "0," + places + "1";
  EXPECT_EQ(FormatDecimal(Parsed(finest, ','), ','), finest);
  EXPECT_EQ(FormatDecimal(Parsed("0," + places + "06", ','), ','), finest);
  EXPECT_EQ(FormatDecimal(Parsed("0," + places + "04", ','), ','), "0");

  const ScaledDecimal largest =
      ScaledDecimal::FromParts(ScaledDecimal::kMagnitudeLimit - 1, 0, false).value();
  EXPECT_EQ(FormatDecimal(largest, ',').size(), static_cast<std::size_t>(kSignificantDigits));
  const std::string one_digit_more = "1" + std::string(kSignificantDigits, '0');
  EXPECT_EQ(Describe(ParseDecimal(one_digit_more, ','), ','), "<out of range>");
}

}  // namespace
}  // namespace zirkulon::test
