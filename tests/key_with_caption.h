#pragma once

#include <optional>
#include <string_view>

#include "calculator/keys.h"

namespace zirkulon::test {

// The tests name keys as a user reads them: "7", "+", "x^y", "π", "C", ".".
inline std::optional<Key> KeyWithCaption(std::string_view caption) {
  for (const KeyCaption& entry : kKeypad) {
    if (entry.caption == caption) return entry.key;
  }
  return std::nullopt;
}

}  // namespace zirkulon::test
