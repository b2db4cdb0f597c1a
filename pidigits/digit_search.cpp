#include "pidigits/digit_search.h"

#include <string.h>  // memmem

#include "calculator/decimal_text.h"
#include "calculator/german_count.h"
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

DigitSearchResult SearchDigits(std::string_view typed, std::string_view digit_text, char sep) {
  using Kind = DigitSearchResult::Kind;
  DigitSearchResult result;
  if (!IsDecimalText(typed, sep)) return result;
  if (typed == "3") {
    result.kind = Kind::kWholePart;
    return result;
  }
  result.typed = typed;

  // The C library's two-way search reads the text once and skips ahead on long sequences: two to
  // twenty times as fast as a plain find on the sequences in bench/pidigits, and faster than a
  // Horspool searcher on all but a 1,000-digit one. It must not be given a null text.
  const void* found =
      digit_text.empty() ? nullptr
                         : memmem(digit_text.data(), digit_text.size(), typed.data(), typed.size());
  if (found == nullptr) {
    result.kind = Kind::kNotFound;
    result.places_searched =
        digit_text.size() > kFirstPlaceIndex ? digit_text.size() - kFirstPlaceIndex : 0;
    return result;
  }
  // Positions count from 1, and the first decimal place is at position 3.
  const auto position = static_cast<const char*>(found) - digit_text.data() + 1;
  result.kind = Kind::kFound;
  result.place =
      static_cast<std::int32_t>(position - static_cast<std::ptrdiff_t>(kFirstPlaceIndex));
  return result;
}

std::string ResultSentence(const DigitSearchResult& result, std::string_view sequence) {
  switch (result.kind) {
    case DigitSearchResult::Kind::kNotDigits:
      return "Nur Ziffern erlaubt!";
    case DigitSearchResult::Kind::kWholePart:
      return "3 steht vor dem Komma";
    case DigitSearchResult::Kind::kFound:
      return std::string(sequence) + " wurde an der " + ToText(result.place) +
             ". Stelle nach dem Komma gefunden.";
    case DigitSearchResult::Kind::kNotFound:
      return std::string(sequence) + " wurde nicht " + SearchedPlaces(result.places_searched) +
             " gefunden!";
  }
  return {};  // not reached: every kind is handled above
}

}  // namespace zirkulon
