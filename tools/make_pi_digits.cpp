// Writes the digit file: «3.» and the first ZIRKULON_PI_PLACES decimal places of π (a count that
// comes from the build), truncated, on one line.
// Usage: make_pi_digits <output path>

#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

namespace {

constexpr long kPlaces = ZIRKULON_PI_PLACES;
// Places computed beyond the last one written; they decide whether truncation is safe.
constexpr long kGuardDigits = 40;

// The significant digits of π, «314159…», with kPlaces + kGuardDigits places after the «3»,
// each cut toward zero. Empty when MPFR does not deliver the expected form.
std::string PiDigitsTowardZero() {
  const long digit_count = 1 + kPlaces + kGuardDigits;
  // A few bits beyond the digits needed, so that the binary error stays below the last guard digit.
  const auto bits = static_cast<mpfr_prec_t>(std::ceil(digit_count * std::log2(10.0))) + 64;

  mpfr_t pi;
  mpfr_init2(pi, bits);
  mpfr_const_pi(pi, MPFR_RNDZ);
  mpfr_exp_t exponent = 0;
  char* text =
      mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(digit_count), pi, MPFR_RNDZ);
  std::string digits;
  if (text != nullptr && exponent == 1) digits = text;
  if (text != nullptr) mpfr_free_str(text);
  mpfr_clear(pi);
  mpfr_free_cache();
  return digits;
}

// The computed value lies at most a unit of the last guard digit below π. If the guard digits
// are all 9s, π itself may already have crossed into the next last written place.
bool TruncationIsCertain(const std::string& digits) {
  return digits.find_first_not_of('9', static_cast<std::size_t>(1 + kPlaces)) != std::string::npos;
}

bool WriteFileReplacing(const std::filesystem::path& target, const std::string& content) {
  // Written beside the target first, so that a failed run never leaves a half file the build
  // would take as up to date.
  std::filesystem::path partial = target;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, target, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_pi_digits <output path>\n";
    return 2;
  }
  const std::filesystem::path target = argv[1];

  const std::string digits = PiDigitsTowardZero();
  if (digits.size() != static_cast<std::size_t>(1 + kPlaces + kGuardDigits) || digits[0] != '3') {
    std::cerr << "make_pi_digits: unexpected digits from MPFR\n";
    return 1;
  }
  if (!TruncationIsCertain(digits)) {
    std::cerr << "make_pi_digits: the guard digits are all 9s; compute more of them\n";
    return 1;
  }

  std::string content = "3.";
  content.append(digits, 1, static_cast<std::size_t>(kPlaces));
  content += '\n';
  if (!WriteFileReplacing(target, content)) {
    std::cerr << "make_pi_digits: cannot write " << target.string() << '\n';
    return 1;
  }
  return 0;
}
