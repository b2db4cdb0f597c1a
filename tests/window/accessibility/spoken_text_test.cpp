// What screen readers are given of the display and of the search's sentences: short texts whole,
// long ones as their start and their length.
#include "window/accessibility/spoken_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <string>

#include "calculator/pi_key.h"
#include "pidigits/digit_search.h"
#include "tests/search_sentences.h"
#include "tools/built_digit_text.h"

namespace zirkulon::test {
namespace {

// How a long text's length is told, the count grouped as German writes it: «(50.001 Zeichen)».
std::string SpokenLength(std::size_t characters) {
  return "(" +
         QLocale(QLocale::German).toString(static_cast<qulonglong>(characters)).toStdString() +
         " Zeichen)";
}

// n copies of a character, given as UTF-8.
std::string Repeated(std::size_t n, const std::string& character) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += character;
  return text;
}

TEST(SpokenText, ShortTextsWholeLongOnesAsTheirStartAndLength) {
  // A reading piece is spoken whole; one character more, as its start and its length.
  constexpr std::size_t kWhole = kReadingPiece;
  struct SpokenCase {
    std::string text;
    std::string spoken;
  };
  const SpokenCase cases[] = {
      {"", ""},
      {"0,", "0,"},
      {"15", "15"},
      {"-0,333333333333333333333333333", "-0,333333333333333333333333333"},
      {"1,15292150460685E+18", "1,15292150460685E+18"},
      {Repeated(kWhole, "7"), Repeated(kWhole, "7")},
      {Repeated(kWhole + 1, "7"), Repeated(16, "7") + "… " + SpokenLength(kWhole + 1)},
      {"1234567890123456" + Repeated(kWhole - 15, "0"),
       "1234567890123456… " + SpokenLength(kWhole + 1)},
      {Repeated(1234567, "1"), Repeated(16, "1") + "… (1.234.567 Zeichen)"},
      // Characters, not bytes: «ä» takes two bytes, «€» three; none is cut in two.
      {Repeated(kWhole, "ä"), Repeated(kWhole, "ä")},
      {Repeated(kWhole + 1, "ä"), Repeated(16, "ä") + "… " + SpokenLength(kWhole + 1)},
      {Repeated(15, "1") + Repeated(kWhole, "€"),
       Repeated(15, "1") + "€… " + SpokenLength(kWhole + 15)},
  };
  for (const SpokenCase& c : cases) {
    EXPECT_EQ(SpokenText(c.text), c.spoken) << c.text.size() << " bytes: " << c.text.substr(0, 50);
  }
}

// The display after the π key: tens of thousands of characters, told in a few dozen.
TEST(SpokenText, PiInTheDisplayIsItsStartAndItsLength) {
  std::string pi = BuiltDigitText().substr(0, kPiDisplayLength);
  std::replace(pi.begin(), pi.end(), '.', ',');
  ASSERT_EQ(pi.size(), kPiDisplayLength);
  EXPECT_EQ(SpokenText(pi), "3,14159265358979… " + SpokenLength(kPiDisplayLength));
  EXPECT_EQ(SpokenText(pi + "7"), "3,14159265358979… " + SpokenLength(kPiDisplayLength + 1));
}

TEST(SpokenText, KeyAnswersAndCopiesBoundTheDisplay) {
  std::string pi = BuiltDigitText().substr(0, kPiDisplayLength);
  std::replace(pi.begin(), pi.end(), '.', ',');
  const std::string pi_spoken = "3,14159265358979… " + SpokenLength(kPiDisplayLength);
  struct AnswerCase {
    std::string display;
    bool changed;
    std::string key_name;
    std::string spoken;
  };
  const AnswerCase cases[] = {
      {"15", true, "", "15"},
      {"15", false, "", "15"},  // told again, unchanged
      {pi, true, "", pi_spoken},
      {"12,", false, "Plus", "Plus"},
      {"8", true, "Mal", "Mal, 8"},
      {pi, true, "Geteilt durch", "Geteilt durch, " + pi_spoken},
      {"12,", true, "Komma", "Komma, 12,"},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(SpokenKeyAnswer(c.display, c.changed, c.key_name), c.spoken)
        << c.key_name << " " << c.display.substr(0, 20);
  }
  EXPECT_EQ(SpokenCopy("0,"), "In die Zwischenablage kopiert: 0,");
  EXPECT_EQ(SpokenCopy(pi), "In die Zwischenablage kopiert: " + pi_spoken);
}

TEST(SpokenText, SearchSentencesBoundTheTypedSequenceAlone) {
  const std::string& digits = BuiltDigitText();
  // A sequence of up to a reading piece of digits is spoken in full, as the label shows it.
  for (const std::string& typed : {std::string("14159"), std::string("3"), std::string(),
                                   std::string("12a"), Repeated(kReadingPiece, "0")}) {
    const DigitSearchResult result = SearchDigits(typed, digits, ',');
    EXPECT_EQ(SpokenSearchResult(result), ResultSentence(result)) << typed;
  }
  const std::string long_digits = "9" + Repeated(99, "0");
  EXPECT_EQ(SpokenSearchResult(SearchDigits(long_digits, digits, ',')),
            NotFound("9000000000000000… (100 Zeichen)"));
  // A found sequence of π's own digits, as long as the display's text.
  const std::string long_found = digits.substr(2, 60);
  EXPECT_EQ(SpokenSearchResult(SearchDigits(long_found, digits, ',')),
            FoundAt("1415926535897932… (60 Zeichen)", 1));
  const std::string long_letters = Repeated(100, "x");
  EXPECT_EQ(SpokenSearchResult(SearchDigits(long_letters, digits, ',')), "Nur Ziffern erlaubt!");
}

}  // namespace
}  // namespace zirkulon::test
