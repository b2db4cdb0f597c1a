#include <gmpxx.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/built_digit_text.h"

namespace zirkulon::test {
namespace {

constexpr std::size_t kPlaces = kBuiltPiPlaces;
constexpr unsigned long kGuardDigits = 30;

// arctan(1/x) · unity, each term cut toward zero.
mpz_class ArctanOfInverse(unsigned long x, const mpz_class& unity) {
  const unsigned long x_squared = x * x;
  mpz_class power = unity / x;  // unity / x^(2k+1)
  mpz_class sum = power;
  for (unsigned long k = 1; power != 0; ++k) {
    power /= x_squared;
    const mpz_class term = power / (2 * k + 1);
    if (k % 2 == 1) {
      sum -= term;
    } else {
      sum += term;
    }
  }
  return sum;
}

// «3.» and the first places of π by Machin's formula π = 16·arctan(1/5) − 4·arctan(1/239),
// independent of the build's own computation.
std::string MachinDigitText(std::size_t places) {
  mpz_class unity;
  mpz_ui_pow_ui(unity.get_mpz_t(), 10, places + kGuardDigits);
  const mpz_class pi = 16 * ArctanOfInverse(5, unity) - 4 * ArctanOfInverse(239, unity);

  mpz_class guard_unit;
  mpz_ui_pow_ui(guard_unit.get_mpz_t(), 10, kGuardDigits);
  // Each of the roughly 46,000 terms is off by less than 2 units, times at most 16.
  const mpz_class error_bound = 10'000'000;
  const mpz_class guard = pi % guard_unit;
  if (guard < error_bound || guard > guard_unit - error_bound) {
    ADD_FAILURE() << "the guard digits cannot decide the truncation; compute more of them";
  }
  const std::string digits = mpz_class(pi / guard_unit).get_str();
  return "3." + digits.substr(1);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DigitFile, HoldsTheTruncatedPlacesOfPiOnOneLine) {
  const std::string file = ReadWholeFile(BuiltDigitFile());
  ASSERT_EQ(file.size(), kPlaces + 3) << BuiltDigitFile();
  EXPECT_EQ(file.substr(0, 22), "3.14159265358979323846");
  EXPECT_EQ(file.back(), '\n');
  EXPECT_EQ(file.find_first_not_of("0123456789", 2), kPlaces + 2);

  const std::string expected = MachinDigitText(kPlaces) + "\n";
  ASSERT_EQ(expected.size(), file.size());
  std::size_t first_difference = 0;
  while (first_difference < file.size() && file[first_difference] == expected[first_difference]) {
    ++first_difference;
  }
  EXPECT_EQ(first_difference, file.size()) << "first wrong place: " << first_difference - 1;
}

TEST(DigitFile, IsReadBesideTheProgram) {
  const DigitTextLoad load = LoadDigitText(BuiltDigitFile().parent_path());
  EXPECT_EQ(load.error, "");
  EXPECT_EQ(load.digit_text.size(), kPlaces + 2);
  EXPECT_EQ(load.digit_text, ReadWholeFile(BuiltDigitFile()).substr(0, kPlaces + 2));
}

}  // namespace
}  // namespace zirkulon::test
