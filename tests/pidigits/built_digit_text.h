#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "pidigits/digit_text.h"

namespace zirkulon::testing {

// The digit file the build made, beside the program.
inline std::filesystem::path BuiltDigitFile() {
  return ZIRKULON_DIGIT_FILE;
}

// Its digit text, read once through the program's own loader.
inline const std::string& BuiltDigitText() {
  static const std::string text = [] {
    DigitTextLoad load = LoadDigitText(BuiltDigitFile().parent_path());
    if (!load.error.empty()) throw std::runtime_error(load.error);
    return load.kreiszahl;
  }();
  return text;
}

}  // namespace zirkulon::testing
