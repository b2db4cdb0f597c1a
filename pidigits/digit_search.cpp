#include "pidigits/digit_search.h"

#include <cstdint>

#include "calculator/number_conversions.h"

namespace zirkulon {
namespace {

// «3.» comes before the first decimal place.
constexpr std::size_t kFirstPlaceIndex = 2;

}  // namespace

std::string SearchDigits(std::string_view typed, std::string_view kreiszahl, char sep) {
  if (!IsNumeric(typed, sep)) return "Nur Ziffern erlaubt!";
  if (typed == "3") return "3 steht vor dem Komma";

  const std::string_view places =
      kreiszahl.size() > kFirstPlaceIndex ? kreiszahl.substr(kFirstPlaceIndex) : std::string_view{};
  // memchr for the first digit, then memcmp: the same time whatever is typed. A Horspool searcher
  // wins only for sequences longer than about six digits and is slowest on the short ones people
  // type most (see bench/pidigits).
  const std::size_t index = places.find(typed);
  if (index == std::string_view::npos) {
    return std::string(typed) + " wurde nicht in den ersten 50.000 Stellen gefunden!";
  }
  const auto place = static_cast<std::int32_t>(index + 1);
  return std::string(typed) + " wurde an der " + ToText(place) +
         ". Stelle nach dem Komma gefunden.";
}

}  // namespace zirkulon
