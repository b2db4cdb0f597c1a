#pragma once

#include <string>

#include "tools/built_digit_text.h"

// The search's sentences as the tests expect them, written once for the tests of the search, the
// window and what screen readers are told.
namespace zirkulon::test {

inline std::string FoundAt(const std::string& typed, int place) {
  return typed + " wurde an der " + std::to_string(place) + ". Stelle nach dem Komma gefunden.";
}

// The not-found sentence; by default for the digit file this build made.
inline std::string NotFound(const std::string& typed,
                            const std::string& places = std::string(kBuiltPiPlacesText)) {
  return typed + " wurde nicht in den ersten " + places + " Stellen gefunden!";
}

}  // namespace zirkulon::test
