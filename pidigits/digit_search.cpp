#include "pidigits/digit_search.h"

#include <string.h>  // memmem

#include <cstdint>

#include "calculator/decimal_text.h"
#include "calculator/number_conversions.h"

namespace zirkulon {
namespace {

// «3.» comes before the first decimal place.
constexpr std::size_t kFirstPlaceIndex = 2;

// The places a search went through, as the not-found sentence names them: all that the digit
// text holds, as many as the build computed with the full digit file.
std::string SearchedPlaces(std::size_t place_count) {
  if (place_count == 1) return "in der ersten Stelle";
  return "in den ersten " + GermanCount(place_count) + " Stellen";
}

}  // namespace

std::string SearchDigits(std::string_view typed, std::string_view digit_text, char sep) {
  if (!IsDecimalText(typed, sep)) return "Nur Ziffern erlaubt!";
  if (typed == "3") return "3 steht vor dem Komma";

  const std::string_view places = digit_text.size() > kFirstPlaceIndex
                                      ? digit_text.substr(kFirstPlaceIndex)
                                      : std::string_view{};
  // The C library's two-way search reads the text once and skips ahead on long sequences: two to
  // twenty times as fast as a plain find on the sequences in bench/pidigits, and faster than a
  // Horspool searcher on all but a 1,000-digit one. It must not be given a null text.
  const void* found =
      places.empty() ? nullptr : memmem(places.data(), places.size(), typed.data(), typed.size());
  if (found == nullptr) {
    return std::string(typed) + " wurde nicht " + SearchedPlaces(places.size()) + " gefunden!";
  }
  const auto index = static_cast<const char*>(found) - places.data();
  const auto place = static_cast<std::int32_t>(index + 1);
  return std::string(typed) + " wurde an der " + ToText(place) +
         ". Stelle nach dem Komma gefunden.";
}

}  // namespace zirkulon
