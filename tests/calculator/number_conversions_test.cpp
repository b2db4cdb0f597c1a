#include "calculator/number_conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/decimal_text.h"
#include "tests/decimal_texts.h"
#include "tests/with_separator.h"

namespace zirkulon::test {
namespace {

class ConversionWithSeparator : public ::testing::TestWithParam<char> {};
INSTANTIATE_TEST_SUITE_P(BothSeparators, ConversionWithSeparator, ::testing::Values(',', '.'));

struct DoubleText {
  double value;
  std::string_view text;  // with "," as separator
};

const DoubleText kDoubleTexts[] = {
    {0x1p100, "1,26765060022823E+30"},
    {0.00001, "1E-05"},
    {-0.00001, "-1E-05"},
    {0.0001, "0,0001"},
    {1e15, "1E+15"},
    {123456789012345.0, "123456789012345"},
    {1234567890123456.0, "1,23456789012346E+15"},
    {0.1 + 0.2, "0,3"},
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {1.4142135623730951, "1,4142135623731"},
    {0.0, "0"},
    {-0.0, "0"},
    {-2.5, "-2,5"},
    {8.0, "8"},
    {1e-300, "1E-300"},
    {std::numeric_limits<double>::max(), "1,79769313486232E+308"},
    {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
};

TEST_P(ConversionWithSeparator, DoublesAreWrittenWithFifteenDigits) {
  const char sep = GetParam();
  for (const DoubleText& entry : kDoubleTexts) {
    EXPECT_EQ(ToText(NumberValue(entry.value), sep), WithSeparator(entry.text, sep)) << entry.text;
  }
}

// Finite doubles of every size: random bit patterns, and display-like values with few digits.
std::vector<double> RandomDoubles(int count) {
  std::mt19937_64 random(4242);
  std::vector<double> values;
  while (static_cast<int>(values.size()) < count) {
    double value = 0;
    if (values.size() % 2 == 0) {
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      if (!std::isfinite(value)) continue;
    } else {
      const auto digits = static_cast<double>(random() % 100'000'000);
      value = std::ldexp(digits, static_cast<int>(random() % 200) - 120);
    }
    values.push_back(value);
  }
  return values;
}

TEST(ConversionOfDoubles, TextMatchesTheFifteenDigitFormatOfC) {
  // The C library's own formatting serves as the reference here, in the "C" locale.
  for (double value : RandomDoubles(20'000)) {
    char reference[64];
    std::snprintf(reference, sizeof reference, "%.15G", value);
    std::string expected = reference;
    if (expected == "-0") expected = "0";
    ASSERT_EQ(ToText(NumberValue(value), '.'), expected) << reference;
    std::string with_comma = expected;
    if (const std::size_t point = with_comma.find('.'); point != std::string::npos) {
      with_comma[point] = ',';
    }
    ASSERT_EQ(ToText(NumberValue(value), ','), with_comma) << reference;
  }
}

TEST_P(ConversionWithSeparator, WhatToTextShowsReadsBackToTheSameValue) {
  const char sep = GetParam();
  for (double value : RandomDoubles(20'000)) {
    const std::string text = ToText(NumberValue(value), sep);
    const Outcome<ScaledDecimal> shown = ParseDecimal(text, sep);
    const Outcome<ScaledDecimal> direct = ToDecimal(Number(value));
    ASSERT_EQ(shown.ok(), direct.ok()) << text;
    if (shown.ok()) {
      ASSERT_EQ(shown.value(), direct.value()) << text;
    } else {
      ASSERT_EQ(shown.error(), NumberError::kOutOfRange) << text;
      ASSERT_EQ(direct.error(), NumberError::kOutOfRange) << text;
    }
  }

  std::mt19937_64 random(99);
  for (int i = 0; i < 20'000; ++i) {
    const ScaledDecimal::Magnitude magnitude =
        ((ScaledDecimal::Magnitude{random()} << 64) | random()) >> (32 + random() % 96);
    const ScaledDecimal value =
        ScaledDecimal::FromParts(magnitude, static_cast<int>(random() % 29), random() % 2 == 0)
            .value();
    const std::string text = ToText(NumberValue(value), sep);
    const Outcome<ScaledDecimal> read = ParseDecimal(text, sep);
    ASSERT_TRUE(read.ok()) << text;
    ASSERT_EQ(read.value(), value) << text;
  }
}

TEST(ConversionOfDoubles, ADoubleBecomesTheDecimalOfItsText) {
  const struct {
    double value;
    std::string_view decimal;
  } cases[] = {
      {0.1, "0,1"},  // not 0,1000000000000000055511151231257827
      {0.1 + 0.2, "0,3"},
      {1.0 / 3.0, "0,333333333333333"},
      {-2.5, "-2,5"},
      {1e20, "100000000000000000000"},
      {1e-20, "0,00000000000000000001"},
      {1.5e-28, "0,0000000000000000000000000002"},  // the text is a tie, rounded to even
      {2.5e-28, "0,0000000000000000000000000002"},
      {1e-300, "0"},
      {-1e-300, "0"},
      {1e300, "<out of range>"},
      {std::numeric_limits<double>::infinity(), "<out of range>"},
      {-std::numeric_limits<double>::infinity(), "<out of range>"},
      {std::numeric_limits<double>::quiet_NaN(), "<out of range>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(ToDecimal(Number(c.value)), ','), c.decimal) << c.decimal;
  }
}

// What the evaluation reads of a held value, and what the display shows of it.
TEST_P(ConversionWithSeparator, HeldValuesAreReadAndShown) {
  const char sep = GetParam();
  EXPECT_EQ(ReadNumber(std::string("abc"), sep).error(), NumberError::kNotANumber);
  EXPECT_EQ(ReadNumber(std::string("-"), sep).error(), NumberError::kNotANumber);
  EXPECT_EQ(ReadNumber(std::string("1E99"), sep).error(), NumberError::kOutOfRange);
  EXPECT_EQ(ReadNumber(WithSeparator("-12,50", sep), sep).value(),
            Number(ParsedDecimal("-12,5", ',')));
  EXPECT_EQ(ReadNumber(ParsedDecimal("3,25", ','), sep).value(),
            Number(ParsedDecimal("3,25", ',')));
  EXPECT_EQ(ReadNumber(-1e-31, sep).value(), Number(-1e-31));  // not rounded to a decimal zero

  EXPECT_EQ(ToText(std::string("1,50 abc"), sep), "1,50 abc");  // texts pass unchanged
  EXPECT_EQ(ToText(ParsedDecimal("-0,5", ','), sep), WithSeparator("-0,5", sep));
  EXPECT_EQ(ToText(ParsedDecimal("8", ','), sep), "8");
}

TEST(ConversionOfWholeNumbers, PlainDigits) {
  EXPECT_EQ(ToText(-1), "-1");
  EXPECT_EQ(ToText(12), "12");
  EXPECT_EQ(ToText(0), "0");
  EXPECT_EQ(ToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// A power result is compared with zero as the number it is; a decimal is never negative zero.
TEST(ConversionSign, AtLeastZero) {
  const struct {
    Number number;
    bool at_least_zero;
  } signs[] = {
      {ParsedDecimal("0,000", ','), true},
      {ParsedDecimal("-0", ','), true},
      {-0.0, true},
      {ParsedDecimal("-0,0000000000000000000000000001", ','), false},
      {-1e-300, false},
      {1e-300, true},
      {ParsedDecimal("0,5", ','), true},
      {-3.0, false},
  };
  for (std::size_t i = 0; i < std::size(signs); ++i) {
    EXPECT_EQ(IsAtLeastZero(signs[i].number), signs[i].at_least_zero) << "row " << i;
  }
}

TEST(ConversionPower, TakesBothToDoublesAndRefusesWhatIsNotFinite) {
  const struct {
    std::string_view base;
    std::string_view exponent;
    double expected;  // NaN marks an expected error
    NumberError error;
  } cases[] = {
      {"2", "10", 1024.0, {}},
      {"2", "0,5", std::sqrt(2.0), {}},
      {"2", "-1", 0.5, {}},
      {"-2", "3", -8.0, {}},
      {"0", "0", 1.0, {}},
      {"0", "2", 0.0, {}},
      {"0,1", "2", std::pow(0.1, 2.0), {}},
      {"0", "-1", NAN, NumberError::kDivisionByZero},
      {"0", "-0,5", NAN, NumberError::kDivisionByZero},
      {"10", "400", NAN, NumberError::kOutOfRange},
      {"-8", "0,3333333333333333333333333333", NAN, NumberError::kOutOfRange},
  };
  for (const auto& c : cases) {
    const Outcome<double> power = Power(ParsedDecimal(c.base, ','), ParsedDecimal(c.exponent, ','));
    if (std::isnan(c.expected)) {
      ASSERT_FALSE(power.ok()) << c.base << '^' << c.exponent;
      EXPECT_EQ(power.error(), c.error) << c.base << '^' << c.exponent;
    } else {
      ASSERT_TRUE(power.ok()) << c.base << '^' << c.exponent;
      EXPECT_EQ(power.value(), c.expected) << c.base << '^' << c.exponent;
    }
  }
}

// Restores the C locale however the test ends.
class GermanLocale {
 public:
  GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        active_ = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
        return;
      }
    }
  }
  ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

TEST(ConversionLocale, OutputsDoNotFollowTheCLocale) {
  const std::vector<double> doubles = RandomDoubles(2'000);
  std::vector<std::string> texts;
  std::vector<std::string> decimals;
  for (double value : doubles) {
    texts.push_back(ToText(NumberValue(value), '.'));
    decimals.push_back(Describe(ToDecimal(Number(value)), ','));
  }
  const std::string decimal_text = FormatDecimal(ParsedDecimal("-1234,5678", ','), '.');

  GermanLocale german;
  if (!german.active()) GTEST_SKIP() << "no German locale installed";
  for (std::size_t i = 0; i < doubles.size(); ++i) {
    ASSERT_EQ(ToText(NumberValue(doubles[i]), '.'), texts[i]);
    ASSERT_EQ(Describe(ToDecimal(Number(doubles[i])), ','), decimals[i]);
  }
  EXPECT_EQ(FormatDecimal(ParsedDecimal("-1234,5678", ','), '.'), decimal_text);
  EXPECT_EQ(Describe(ToDecimal(Number(0.5)), ','), "0,5");
  EXPECT_EQ(ToDouble(ParsedDecimal("2,25", ',')), 2.25);
  EXPECT_EQ(ToText(1234567), "1234567");
}

TEST(DecimalToDouble, GivesTheNearestDouble) {
  const struct {
    std::string_view text;
    double expected;
  } cases[] = {
      {"0,1", 0.1},
      {"-2,5", -2.5},
      {"0", 0.0},
      {"0,0000000000000000000000000001", 1e-28},
      {"79228162514264337593543950335", 79228162514264337593543950335.0},
      {"3,1415926535897932384626433833", 3.141592653589793},
      {"9007199254740993", 9007199254740992.0},  // halfway between two doubles, to even
      {"9007199254740995", 9007199254740996.0},
      {"0,3333333333333333333333333333", 1.0 / 3.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToDouble(ParsedDecimal(c.text, ',')), c.expected) << c.text;
  }
}

// The longest number the calculator writes, for which the display's font leaves room: a negative
// decimal with every significant digit, or with a zero and every place, and a separator. No
// decimal is longer, and no power's text.
TEST(ConversionLongestNumber, IsANegativeDecimalWithAllItsDigits) {
  std::size_t longest = 0;
  for (const ScaledDecimal::Magnitude magnitude :
       {ScaledDecimal::Magnitude{1}, ScaledDecimal::kMagnitudeLimit - 1}) {
    for (int scale = 0; scale <= kDecimalPlaces; ++scale) {
      for (const bool negative : {false, true}) {
        const ScaledDecimal value = ScaledDecimal::FromParts(magnitude, scale, negative).value();
        longest = std::max(longest, ToText(NumberValue(value), ',').size());
      }
    }
  }
  EXPECT_EQ(longest, kLongestNumberText);

  std::vector<double> powers = RandomDoubles(20'000);
  for (const double extreme :
       {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::min(),
        -std::numeric_limits<double>::denorm_min(), -1.2345678901234567e-300,
        -0.00012345678901234567, -123456789012345.67}) {
    powers.push_back(extreme);
  }
  for (const double power : powers) {
    ASSERT_LT(ToText(NumberValue(power), ',').size(), kLongestNumberText) << power;
  }
}

}  // namespace
}  // namespace zirkulon::test
