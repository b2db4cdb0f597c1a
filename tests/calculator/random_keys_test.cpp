#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>

#include "calculator/warnings.h"
#include "tests/key_session.h"

namespace zirkulon::test {
namespace {

constexpr std::array<const char*, 18> kKeys = {"0", "1", "2", "5", "7", "9", ".",   "C", "/",
                                               "X", "-", "-", "+", "=", "=", "x^y", "3", "π"};

// Texts a user might leave in the display by typing into it.
std::string HandEditedText(std::mt19937_64& random, char sep) {
  const std::string s(1, sep);
  const std::array<std::string, 16> texts = {
      "",
      "-",
      "abc",
      "12",
      "1E999999999999999999",
      "-" + s,
      s,
      "9999999999999999999999999999999" + s,
      "0" + s + "0000000000000000000000000000001",
      "1" + s + "5e-3",
      std::string(3000, '7'),
      "3" + s + std::string(60000, '1'),
      "1" + s + "2" + s + "3",
      "grün",
      " 5",
      "+" + s + "5",
  };
  return texts[random() % texts.size()];
}

// Any sequence of keys and hand edits: nothing breaks (the sanitizer build watches), every warning
// is one of the calculator's, and an operand is never held without an operation pending.
TEST(RandomKeys, LongRandomSequencesKeepTheStateSound) {
  const std::set<std::string> known_warnings = {
      std::string(kWarningDivisionByZero), std::string(kWarningNegativeRoot),
      std::string(kWarningNotANumber), std::string(kWarningTooLarge)};

  std::set<std::string> seen_warnings;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    std::mt19937_64 random(seed);
    KeySession calc(seed % 2 == 0 ? ',' : '.');
    for (int press = 0; press < 1500; ++press) {
      if (random() % 40 == 0) calc.display = HandEditedText(random, calc.sep);
      const char* key = kKeys[random() % kKeys.size()];
      calc.Press(key);

      ASSERT_TRUE(!calc.state.held || calc.state.pending) << "seed " << seed << " press " << press;
    }
    for (const std::string& warning : calc.warnings) {
      ASSERT_TRUE(known_warnings.count(warning)) << warning;
      seen_warnings.insert(warning);
    }
  }
  // The sequences are long enough to reach every kind of warning.
  EXPECT_EQ(seen_warnings, known_warnings);
}

}  // namespace
}  // namespace zirkulon::test
