// How a screen reader reads a text box's text by character, word and line: in lines of 40
// characters as a wrapped text, words within their line, and never more than a line at once.
#include "window/text_box/reading_units.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

namespace zirkulon::test {
namespace {

constexpr int kLine = kReadingLineLength;
constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary};

// A display's text of `length` characters as the π key leaves it: «3,» and digits.
QString DigitText(int length) {
  QString text = QStringLiteral("3,");
  const QString digits = QStringLiteral("1415926535897932384626433832795028841971");
  while (text.size() < length) text += digits;
  text.truncate(length);
  return text;
}

std::string Show(const ReadingUnit& unit) {
  return "«" + unit.text.toStdString() + "» " + std::to_string(unit.start) + "-" +
         std::to_string(unit.end);
}

void ExpectUnit(const ReadingUnit& unit, const QString& text, int start, int end) {
  EXPECT_EQ(Show(unit), Show({text.mid(start, end - start), start, end}));
}

struct UnitCase {
  const char* what;
  int length;
  int offset;
  QAccessible::TextBoundaryType boundary;
  UnitPlace place;
  int start;
  int end;  // start == end: nothing there
};

TEST(ReadingUnits, PiInTheDisplayIsReadInLinesAndWordsOfAtMostFortyCharacters) {
  const UnitCase cases[] = {
      {"line at the start", 50'000, 0, QAccessible::LineBoundary, UnitPlace::kAt, 0, 40},
      {"line inside", 50'000, 45, QAccessible::LineBoundary, UnitPlace::kAt, 40, 80},
      {"line at a line's last character", 50'000, 79, QAccessible::LineBoundary, UnitPlace::kAt, 40,
       80},
      {"line at a line's first character", 50'000, 80, QAccessible::LineBoundary, UnitPlace::kAt,
       80, 120},
      {"line at the end: the last line", 50'000, 50'000, QAccessible::LineBoundary, UnitPlace::kAt,
       49'960, 50'000},
      {"line at the end of a short last line", 50'002, 50'002, QAccessible::LineBoundary,
       UnitPlace::kAt, 50'000, 50'002},
      {"line before the end", 50'000, 50'000, QAccessible::LineBoundary, UnitPlace::kBefore, 49'920,
       49'960},
      {"line before the first", 50'000, 39, QAccessible::LineBoundary, UnitPlace::kBefore, 39, 39},
      {"line after", 50'000, 39, QAccessible::LineBoundary, UnitPlace::kAfter, 40, 80},
      {"line after the last", 50'000, 49'960, QAccessible::LineBoundary, UnitPlace::kAfter, 49'960,
       49'960},
      {"sentence as a line", 50'000, 100, QAccessible::SentenceBoundary, UnitPlace::kAt, 80, 120},
      {"paragraph as a line", 50'000, 100, QAccessible::ParagraphBoundary, UnitPlace::kAfter, 120,
       160},
      {"word at the start: up to the line's end", 50'000, 0, QAccessible::WordBoundary,
       UnitPlace::kAt, 0, 40},
      {"word inside a line", 50'000, 123, QAccessible::WordBoundary, UnitPlace::kAt, 120, 160},
      {"word at the end: none", 50'000, 50'000, QAccessible::WordBoundary, UnitPlace::kAt, 50'000,
       50'000},
      {"word before the end: the last line's", 50'002, 50'002, QAccessible::WordBoundary,
       UnitPlace::kBefore, 50'000, 50'002},
      {"word before a line's first: the line before's", 50'000, 40, QAccessible::WordBoundary,
       UnitPlace::kBefore, 0, 40},
      {"word after a line's last: the next line's", 50'000, 39, QAccessible::WordBoundary,
       UnitPlace::kAfter, 40, 80},
      {"word after the last", 50'000, 49'999, QAccessible::WordBoundary, UnitPlace::kAfter, 49'999,
       49'999},
      {"character", 50'000, 1, QAccessible::CharBoundary, UnitPlace::kAt, 1, 2},
      {"character at the end: none", 50'000, 50'000, QAccessible::CharBoundary, UnitPlace::kAt,
       50'000, 50'000},
      {"character before the end", 50'000, 50'000, QAccessible::CharBoundary, UnitPlace::kBefore,
       49'999, 50'000},
      {"character after, across lines", 50'000, 39, QAccessible::CharBoundary, UnitPlace::kAfter,
       40, 41},
      {"character before the first: none", 50'000, 0, QAccessible::CharBoundary, UnitPlace::kBefore,
       0, 0},
      {"-1 is the end", 50'000, -1, QAccessible::LineBoundary, UnitPlace::kAt, 49'960, 50'000},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = DigitText(c.length);
    ExpectUnit(ReadingUnitAt(text, c.offset, c.boundary, c.place), text, c.start, c.end);
  }
}

TEST(ReadingUnits, WordsAndTheSpacesBetweenThemAreUnitsAndEndAtTheirLine) {
  // «12», « + » (no word), «3», ... and then words over the first line's end at 40.
  const QString text = QStringLiteral("12 + 3 = 15 ist die Summe, und jede Rechnung geht weiter");
  ASSERT_EQ(text.mid(36, 8), QStringLiteral("Rechnung"));
  ExpectUnit(ReadingUnitAt(text, 1, QAccessible::WordBoundary, UnitPlace::kAt), text, 0, 2);
  ExpectUnit(ReadingUnitAt(text, 2, QAccessible::WordBoundary, UnitPlace::kAt), text, 2, 5);
  ExpectUnit(ReadingUnitAt(text, 4, QAccessible::WordBoundary, UnitPlace::kBefore), text, 0, 2);
  ExpectUnit(ReadingUnitAt(text, 5, QAccessible::WordBoundary, UnitPlace::kAt), text, 5, 6);
  ExpectUnit(ReadingUnitAt(text, 0, QAccessible::WordBoundary, UnitPlace::kAfter), text, 2, 5);
  // «Rechnung» is cut by the line's end: «Rech» in the first line, «nung» in the second.
  ExpectUnit(ReadingUnitAt(text, 37, QAccessible::WordBoundary, UnitPlace::kAt), text, 36, 40);
  ExpectUnit(ReadingUnitAt(text, 41, QAccessible::WordBoundary, UnitPlace::kAt), text, 40, 44);
  ExpectUnit(ReadingUnitAt(text, 41, QAccessible::WordBoundary, UnitPlace::kBefore), text, 36, 40);
}

// Stepping through the text unit after unit from the unit at its start, and unit before unit
// from the unit at its end (nothing but for lines, the caret's place after the last character
// being on the last line), reads each character once and in order, each unit at most a line long.
TEST(ReadingUnits, UnitAfterUnitAndUnitBeforeUnitReadTheWholeTextOnce) {
  const std::vector<QString> texts = {
      DigitText(50'000), DigitText(1'001),
      QStringLiteral("Die Summe von 12 und 3 ist 15, das Produkt ist 36; ein Satz. Und noch "
                     "einer, mit Wörtern über die Zeilen hinweg!"),
      QStringLiteral("0,"), QStringLiteral("x")};
  for (const QString& text : texts) {
    const int length = static_cast<int>(text.size());
    for (QAccessible::TextBoundaryType boundary : kBoundaries) {
      SCOPED_TRACE(text.left(20).toStdString() + " " + std::to_string(boundary));
      const ReadingUnit first = ReadingUnitAt(text, 0, boundary, UnitPlace::kAt);
      QString forward = first.text;
      for (int at = first.start;;) {
        const ReadingUnit next = ReadingUnitAt(text, at, boundary, UnitPlace::kAfter);
        if (next.text.isEmpty()) break;
        ASSERT_LE(next.text.size(), kLine);
        ASSERT_GT(next.start, at);
        forward += next.text;
        at = next.start;
      }
      EXPECT_EQ(forward, text);
      const ReadingUnit last = ReadingUnitAt(text, length, boundary, UnitPlace::kAt);
      QString backward = last.text;
      for (int at = last.start;;) {
        const ReadingUnit before = ReadingUnitAt(text, at, boundary, UnitPlace::kBefore);
        if (before.text.isEmpty()) break;
        ASSERT_LE(before.text.size(), kLine);
        ASSERT_LT(before.start, at);
        backward.prepend(before.text);
        at = before.start;
      }
      EXPECT_EQ(backward, text);
    }
  }
}

TEST(ReadingUnits, ALineNeverSplitsACharacterWrittenAsTwo) {
  // U+1D70B, the mathematical italic π, takes two UTF-16 units: at 39 and 40, across the line's
  // end.
  const QString pi = QString::fromUcs4(U"\U0001D70B");
  const QString text = QString(39, QLatin1Char('3')) + pi + QStringLiteral("14");
  ExpectUnit(ReadingUnitAt(text, 39, QAccessible::LineBoundary, UnitPlace::kAt), text, 0, 41);
  ExpectUnit(ReadingUnitAt(text, 41, QAccessible::LineBoundary, UnitPlace::kAt), text, 41, 43);
  ExpectUnit(ReadingUnitAt(text, 39, QAccessible::CharBoundary, UnitPlace::kAt), text, 39, 41);
  ExpectUnit(ReadingUnitAt(text, 41, QAccessible::CharBoundary, UnitPlace::kBefore), text, 39, 41);
}

TEST(ReadingUnits, TheWholeTextOnlyWithoutBoundaryAndNothingOutsideTheText) {
  const QString text = DigitText(50'000);
  ExpectUnit(ReadingUnitAt(text, 7, QAccessible::NoBoundary, UnitPlace::kAt), text, 0, 50'000);
  ExpectUnit(ReadingUnitAt(text, 7, QAccessible::NoBoundary, UnitPlace::kAfter), text, 7, 7);
  for (QAccessible::TextBoundaryType boundary : kBoundaries) {
    for (int offset : {-2, 50'001}) {
      EXPECT_EQ(Show(ReadingUnitAt(text, offset, boundary, UnitPlace::kAt)), "«» -1--1");
    }
    // An empty text has nothing at its one offset.
    EXPECT_EQ(Show(ReadingUnitAt(QString(), 0, boundary, UnitPlace::kAt)), "«» 0-0");
  }
}

}  // namespace
}  // namespace zirkulon::test
