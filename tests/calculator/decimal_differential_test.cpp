// The four operations and the text reader against exact rational arithmetic, rounded here by
// the rule in its plainest form: try every scale from the finest down.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/decimal_text.h"
#include "calculator/scaled_decimal.h"
#include "tests/decimal_texts.h"

#ifndef ZIRKULON_RANDOM_CASES
#define ZIRKULON_RANDOM_CASES 200000
#endif

namespace zirkulon::test {
namespace {

using Magnitude = ScaledDecimal::Magnitude;

mpz_class ToMpz(Magnitude value) {
  mpz_class high = static_cast<unsigned long>(static_cast<std::uint64_t>(value >> 64));
  mpz_class low = static_cast<unsigned long>(static_cast<std::uint64_t>(value));
  return (high << 64) + low;
}

mpz_class PowerOfTen(unsigned exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

mpq_class Exact(const ScaledDecimal& value) {
  mpq_class exact(ToMpz(value.magnitude()), PowerOfTen(static_cast<unsigned>(value.scale())));
  exact.canonicalize();
  return value.negative() ? mpq_class(-exact) : exact;
}

// What a result should be: an error, or magnitude / 10^scale in canonical form.
struct Expected {
  bool ok = false;
  NumberError error = NumberError::kOutOfRange;
  mpz_class magnitude;
  int scale = 0;
  bool negative = false;
};

Expected RoundByRule(const mpq_class& exact) {
  const mpz_class limit = mpz_class(1) << 96;
  const mpq_class size = abs(exact);
  for (int scale = ScaledDecimal::kMaxScale; scale >= 0; --scale) {
    const mpz_class numerator = size.get_num() * PowerOfTen(static_cast<unsigned>(scale));
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                size.get_den_mpz_t());
    const int against_half = cmp(2 * remainder, size.get_den());
    if (against_half > 0 || (against_half == 0 && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;
    if (quotient >= limit) continue;
    Expected expected;
    expected.ok = true;
    expected.scale = scale;
    while (expected.scale > 0 && quotient % 10 == 0) {
      quotient /= 10;
      --expected.scale;
    }
    if (quotient == 0) expected.scale = 0;
    expected.magnitude = quotient;
    expected.negative = exact < 0 && quotient != 0;
    return expected;
  }
  return Expected{};
}

Expected Failure(NumberError error) {
  Expected expected;
  expected.error = error;
  return expected;
}

bool Agrees(const Outcome<ScaledDecimal>& actual, const Expected& expected) {
  if (actual.ok() != expected.ok) return false;
  if (!actual.ok()) return actual.error() == expected.error;
  const ScaledDecimal& value = actual.value();
  return ToMpz(value.magnitude()) == expected.magnitude && value.scale() == expected.scale &&
         value.negative() == expected.negative;
}

// The expected result as magnitude and scale, or the error's name, beside Describe's text.
std::string Show(const Expected& expected) {
  if (!expected.ok) return ErrorName(expected.error);
  std::ostringstream text;
  text << (expected.negative ? "-" : "") << expected.magnitude << "e-" << expected.scale;
  return text.str();
}

Expected Oracle(char sign, const ScaledDecimal& a, const ScaledDecimal& b) {
  const mpq_class x = Exact(a);
  const mpq_class y = Exact(b);
  switch (sign) {
    case '+':
      return RoundByRule(x + y);
    case '-':
      return RoundByRule(x - y);
    case '*':
      return RoundByRule(x * y);
    case '/':
      return RoundByRule(x / y);
  }
  ADD_FAILURE() << "no operation " << sign;
  return Failure(NumberError::kNotANumber);
}

// Runs all four operations on one pair (no division by zero, which the calculator asks about
// before it divides); returns the number of disagreements and reports the first few.
int CheckPair(const ScaledDecimal& a, const ScaledDecimal& b, int& reported) {
  int disagreements = 0;
  for (char op : {'+', '-', '*', '/'}) {
    if (op == '/' && b.IsZero()) continue;
    const Outcome<ScaledDecimal> actual = Apply(op, a, b);
    const Expected expected = Oracle(op, a, b);
    if (Agrees(actual, expected)) continue;
    ++disagreements;
    if (reported++ < 10) {
      ADD_FAILURE() << FormatDecimal(a, '.') << ' ' << op << ' ' << FormatDecimal(b, '.')
                    << " gave " << Describe(actual, '.') << ", exact rounding " << Show(expected);
    }
  }
  return disagreements;
}

// Random operands: 1 to 29 digits, scale 0 to 28, either sign, now and then zero.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  ScaledDecimal Next() {
    if (Chance(40)) return ScaledDecimal{};
    const int digits = Uniform(1, 29);
    Magnitude low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    const Magnitude high = digits == 29 ? ScaledDecimal::kMagnitudeLimit : low * 10;
    const Magnitude magnitude = low + RandomBits() % (high - low);
    return ScaledDecimal::FromParts(magnitude, Uniform(0, 28), Chance(2)).value();
  }

  // A value close to the given one, so that sums and differences cancel most digits.
  ScaledDecimal Near(const ScaledDecimal& value) {
    const Magnitude delta = RandomBits() % 1000;
    Magnitude magnitude = value.magnitude();
    magnitude = Chance(2) && magnitude >= delta ? magnitude - delta : magnitude + delta;
    if (magnitude >= ScaledDecimal::kMagnitudeLimit) magnitude = value.magnitude();
    const Outcome<ScaledDecimal> near =
        ScaledDecimal::FromParts(magnitude, value.scale(), Chance(2));
    return near.ok() ? near.value() : value;
  }

  bool Chance(int one_in) { return Uniform(1, one_in) == 1; }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  Magnitude RandomBits() { return (Magnitude{random_()} << 64) | random_(); }

 private:
  std::mt19937_64 random_;
};

TEST(DecimalDifferential, RandomOperandsAgreeWithExactRounding) {
  OperandSource source(20240917);
  int disagreements = 0;
  int reported = 0;
  for (int i = 0; i < ZIRKULON_RANDOM_CASES; ++i) {
    const ScaledDecimal a = source.Next();
    const ScaledDecimal b = source.Chance(8) ? source.Near(a) : source.Next();
    disagreements += CheckPair(a, b, reported);
  }
  EXPECT_EQ(disagreements, 0);
}

TEST(DecimalDifferential, HandPickedOperandsAgreeWithExactRounding) {
  // Ties exactly at the cut, the scale limits, tiny results, the largest magnitude and overflows.
  const std::vector<std::string_view> operands = {
      "0",
      "1",
      "-1",
      "0.5",
      "-0.5",
      "2",
      "3",
      "7",
      "10",
      "0.0000000000000000000000000001",
      "-0.0000000000000000000000000001",
      "0.0000000000000000000000000005",
      "0.0000000000000000000000000015",
      "0.9999999999999999999999999999",
      "1.0000000000000000000000000001",
      "1.5",
      "2.5",
      "0.25",
      "79228162514264337593543950335",
      "-79228162514264337593543950335",
      "79228162514264337593543950334",
      "39614081257132168796771975167.5",
      "39614081257132168796771975168",
      "7.9228162514264337593543950335",
      "7.9228162514264337593543950334",
      "7.9228162514264337593543950328",  // with the two next to 1 it rounds up to 2^96 * 10^-28
      "281474976710656",                 // 2^48: its square is 2^96
      "281474976710655",
      "18446744073709551616",  // 2^64
      "4294967296",            // 2^32
      "8.9999999999999999999999999999",
      "9999999999999999999999999999.5",
      "12345678901234567890.123456789",
  };
  int disagreements = 0;
  int reported = 0;
  for (std::string_view a : operands) {
    for (std::string_view b : operands) {
      disagreements += CheckPair(ParsedDecimal(a, '.'), ParsedDecimal(b, '.'), reported);
    }
  }
  EXPECT_EQ(disagreements, 0);
}

// The test's own reading of a text of decimal form with '.' and a small exponent.
mpq_class ExactText(const std::string& digits, std::size_t point, int exponent, bool negative) {
  const mpz_class whole(digits, 10);
  const int power = exponent - static_cast<int>(digits.size() - point);
  mpq_class exact = power >= 0 ? mpq_class(whole * PowerOfTen(static_cast<unsigned>(power)))
                               : mpq_class(whole, PowerOfTen(static_cast<unsigned>(-power)));
  exact.canonicalize();
  return negative ? mpq_class(-exact) : exact;
}

TEST(DecimalDifferential, LongDigitTextsAgreeWithExactRounding) {
  OperandSource source(77);
  int disagreements = 0;
  int reported = 0;
  for (int i = 0; i < ZIRKULON_RANDOM_CASES / 10; ++i) {
    // Mostly 0, 5 and 9 now and then, so that ties and carries across many places are common.
    const int length = source.Uniform(1, 90);
    std::string digits;
    const bool tie_prone = source.Chance(3);
    for (int k = 0; k < length; ++k) {
      const int pick = source.Uniform(0, 9);
      digits.push_back(tie_prone ? "0000059999"[pick] : static_cast<char>('0' + pick));
    }
    const std::size_t point = static_cast<std::size_t>(source.Uniform(0, length));
    const bool has_exponent = source.Chance(3);
    const int exponent = has_exponent ? source.Uniform(-70, 40) : 0;
    const bool negative = source.Chance(2);

    std::string text = negative ? "-" : (source.Chance(4) ? "+" : "");
    text += digits.substr(0, point);
    if (point < digits.size() || source.Chance(2)) text += '.';
    text += digits.substr(point);
    if (has_exponent) {
      text += source.Chance(2) ? 'E' : 'e';
      text += std::to_string(exponent);
    }

    const Outcome<ScaledDecimal> actual = ParseDecimal(text, '.');
    const Expected expected = RoundByRule(ExactText(digits, point, exponent, negative));
    if (Agrees(actual, expected)) continue;
    ++disagreements;
    if (reported++ < 10) {
      ADD_FAILURE() << text << " gave " << Describe(actual, '.') << ", exact rounding "
                    << Show(expected);
    }
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace zirkulon::test
