#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zirkulon {

// What a search of the digit text found, before it is put into words.
struct DigitSearchResult {
  enum class Kind {
    kNotDigits,  // the typed text is not a number
    kWholePart,  // the typed text is "3", which stands before the decimal separator
    kFound,
    kNotFound,
  };
  Kind kind = Kind::kNotDigits;
  // What was typed, for the two sentences that report it back.
  std::string typed;
  // kFound: the decimal place where the sequence starts. The digit text begins «3.»: a sequence
  // that starts at its "3" is at place -1, one that starts at its full stop at place 0.
  std::int32_t place = 0;
  // kNotFound: the number of decimal places the digit text holds, all of which were searched.
  std::size_t places_searched = 0;

  // Whether the sentence begins with the typed sequence.
  bool NamesSequence() const { return kind == Kind::kFound || kind == Kind::kNotFound; }
};

// Finds where the typed text first occurs in the digit text, searched from its first character.
DigitSearchResult SearchDigits(std::string_view typed, std::string_view digit_text, char sep);

// The German sentence for the result label: «14159 wurde an der 1. Stelle nach dem Komma
// gefunden.». A sequence not found is reported as not found in as many places as the digit text
// holds: «… in den ersten 50.000 Stellen …» with the full digit file, «… in den ersten 10 Stellen
// …» with a shorter one. `sequence` is how the typed sequence is written into the sentence: as
// typed, or shortened for a screen reader.
std::string ResultSentence(const DigitSearchResult& result, std::string_view sequence);
inline std::string ResultSentence(const DigitSearchResult& result) {
  return ResultSentence(result, result.typed);
}

}  // namespace zirkulon
