#include "pidigits/digit_search.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/search_sentences.h"
#include "tools/built_digit_text.h"

namespace zirkulon::test {
namespace {

const std::string kOnlyDigits = "Nur Ziffern erlaubt!";

// The sentence the label shows for a search.
std::string Sentence(std::string_view typed, std::string_view digit_text, char sep) {
  return ResultSentence(SearchDigits(typed, digit_text, sep));
}

struct SearchCase {
  std::string typed;
  char sep;
  std::string label;
};

TEST(DigitSearch, AnswersOnTheDigitFile) {
  const SearchCase cases[] = {
      {"", ',', kOnlyDigits},
      {"12a", ',', kOnlyDigits},
      {"1 2", ',', kOnlyDigits},
      {"3", ',', "3 steht vor dem Komma"},
      {"3", '.', "3 steht vor dem Komma"},
      {"14159", ',', FoundAt("14159", 1)},
      {"1", ',', FoundAt("1", 1)},
      {"9", ',', FoundAt("9", 5)},
      {"26535", ',', FoundAt("26535", 6)},
      {"00000000000000000000", ',', NotFound("00000000000000000000")},
      {"-1", ',', NotFound("-1")},      // numeric, and reported back as typed
      {"3,14", ',', NotFound("3,14")},  // the digit text writes a full stop
      // The digit text is searched from its first character, «3.» included, where the number
      // settings make the full stop the separator.
      {"3.14", '.', FoundAt("3.14", -1)},
      {"3.", '.', FoundAt("3.", -1)},
      {".14159", '.', FoundAt(".14159", 0)},
      {".", '.', kOnlyDigits},  // a separator alone is no number
      {".14159", ',', kOnlyDigits},
  };
  for (const SearchCase& c : cases) {
    EXPECT_EQ(Sentence(c.typed, BuiltDigitText(), c.sep), c.label)
        << "typed «" << c.typed << "», sep " << c.sep;
  }
}

// The result is handed over as a value; the sentence writes the sequence as it is given, so that
// a screen reader can be told a shortened one.
TEST(DigitSearch, TheSentenceWritesTheSequenceItIsGiven) {
  using Kind = DigitSearchResult::Kind;
  const DigitSearchResult found = SearchDigits("26535", BuiltDigitText(), ',');
  EXPECT_EQ(found.kind, Kind::kFound);
  EXPECT_EQ(found.typed, "26535");
  EXPECT_EQ(found.place, 6);
  EXPECT_EQ(ResultSentence(found, "2…"), FoundAt("2…", 6));
  const DigitSearchResult absent = SearchDigits("-1", "3.1415", ',');
  EXPECT_EQ(absent.kind, Kind::kNotFound);
  EXPECT_EQ(absent.places_searched, 4u);
  EXPECT_EQ(ResultSentence(absent, "-…"), NotFound("-…", "4"));
  // The two answers without a sequence have nothing to write it into.
  EXPECT_EQ(ResultSentence(SearchDigits("x", "3.1415", ','), "…"), kOnlyDigits);
  EXPECT_EQ(ResultSentence(SearchDigits("3", "3.1415", ','), "…"), "3 steht vor dem Komma");
}

TEST(DigitSearch, FindsLongRunsCutFromTheDigitFile) {
  const std::string& digit_text = BuiltDigitText();
  struct Run {
    int first_place;
    std::size_t length;
  };
  const Run runs[] = {
      {1, 1000},    // far longer than a number the calculator holds
      {25001, 60},  // from the middle
      {49989, 12},  // the very last places
  };
  for (const Run& run : runs) {
    const std::string typed = digit_text.substr(1 + run.first_place, run.length);
    ASSERT_EQ(digit_text.find(typed), 1u + run.first_place)
        << "the run from place " << run.first_place << " also occurs earlier; cut another one";
    EXPECT_EQ(Sentence(typed, digit_text, ','), FoundAt(typed, run.first_place))
        << "run from place " << run.first_place;
  }
}

TEST(DigitSearch, CountsPlacesUpToTheEndOfAShortText) {
  const SearchCase cases[] = {
      {"5", ',', FoundAt("5", 4)},  // the last place
      {"15", ',', FoundAt("15", 3)},
      {"41", ',', FoundAt("41", 2)},
      {"1415", ',', FoundAt("1415", 1)},
      {"14159", ',', NotFound("14159", "4")},  // runs past the end
      {"31", ',', NotFound("31", "4")},        // only across the full stop
      {"3.1", '.', FoundAt("3.1", -1)},
  };
  for (const SearchCase& c : cases) {
    EXPECT_EQ(Sentence(c.typed, "3.1415", c.sep), c.label) << "typed «" << c.typed << "»";
  }
  EXPECT_EQ(Sentence("1", "3.", ','), NotFound("1", "0"));
  EXPECT_EQ(Sentence("1", "", ','), NotFound("1", "0"));
  EXPECT_EQ(Sentence("3.", "3.", '.'), FoundAt("3.", -1));
}

// A digit file with fewer or more places than the built one loads; the not-found sentence names the
// places that were searched, grouped in threes as German writes numbers.
TEST(DigitSearch, NotFoundNamesThePlacesSearched) {
  struct PlacesCase {
    std::size_t place_count;
    std::string sentence;
  };
  const PlacesCase cases[] = {
      {1, "2 wurde nicht in der ersten Stelle gefunden!"},
      {10, NotFound("2", "10")},
      {999, NotFound("2", "999")},
      {1000, NotFound("2", "1.000")},
      {12345, NotFound("2", "12.345")},
      {49999, NotFound("2", "49.999")},
      {50000, NotFound("2", "50.000")},
      {50001, NotFound("2", "50.001")},  // searched to its end, whatever the π key shows
      {1234567, NotFound("2", "1.234.567")},
  };
  for (const PlacesCase& c : cases) {
    const std::string digit_text = "3." + std::string(c.place_count, '1');
    EXPECT_EQ(Sentence("2", digit_text, ','), c.sentence) << c.place_count << " places";
  }
  // The text from the digit file «3.1415926535».
  EXPECT_EQ(Sentence("999999", "3.1415926535", ','), NotFound("999999", "10"));
}

}  // namespace
}  // namespace zirkulon::test
