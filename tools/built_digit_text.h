#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "pidigits/digit_text.h"

// For tests and benchmarks: the digit file this build made, beside the program, and its digit
// text read once through the program's own loader. ZIRKULON_DIGIT_FILE comes with the target
// zirkulon_built_digit_text, the count of places with the calculator.
namespace zirkulon {

// How many decimal places the build computes into the digit file, and that count as the
// program's German texts write it, a full stop between groups of three digits.
inline constexpr std::size_t kBuiltPiPlaces = ZIRKULON_PI_PLACES;
inline constexpr std::string_view kBuiltPiPlacesText = ZIRKULON_PI_PLACES_GERMAN;

inline std::filesystem::path BuiltDigitFile() {
  return ZIRKULON_DIGIT_FILE;
}

// The folder the program looks in first.
inline std::filesystem::path BuiltProgramFolder() {
  return BuiltDigitFile().parent_path();
}

inline const std::string& BuiltDigitText() {
  static const std::string text = [] {
    DigitTextLoad load = LoadDigitText(BuiltProgramFolder());
    if (!load.error.empty()) {
      std::fprintf(stderr, "%s\n", load.error.c_str());
      std::abort();
    }
    return std::move(load.digit_text);
  }();
  return text;
}

}  // namespace zirkulon
