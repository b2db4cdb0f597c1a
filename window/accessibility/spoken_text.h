#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pidigits/digit_search.h"
#include "window/editing/reading_piece.h"

// What a screen reader is given to say about a text the window shows: never tens of thousands of
// characters, which would fill its speech queue for minutes.
namespace zirkulon {

// A longer text is spoken as this many characters of its start and its length.
inline constexpr std::size_t kSpokenStartLength = 16;

// A count of characters as screen readers are told it: «50.000 Zeichen».
std::string SpokenCharacterCount(std::size_t characters);

// A UTF-8 text as it is when it has up to kReadingPiece characters; a longer one as its start,
// "…" and its count of characters: «3,14159265358979… (50.000 Zeichen)».
std::string SpokenText(std::string_view text);

// What a screen reader is told after a key of the calculator, so that every press is answered:
// the display, bounded as SpokenText bounds it. A key that answers by its name (`key_name`, else
// empty: an operator that waits for the next number, the decimal key) says it first, and the
// display only where it changed it: «Plus», «Plus, 8».
std::string SpokenKeyAnswer(std::string_view display, bool display_changed,
                            std::string_view key_name);

// What a screen reader is told when the display was copied: «In die Zwischenablage kopiert: 15».
std::string SpokenCopy(std::string_view display);

// The result sentence of a search with the typed sequence in it bounded as SpokenText bounds it:
// «1234567890123456… (100 Zeichen) wurde nicht in den ersten 50.000 Stellen gefunden!».
std::string SpokenSearchResult(const DigitSearchResult& result);

}  // namespace zirkulon
