// How a screen reader reads a text box's text by character, word and line: in lines of a reading
// piece as a wrapped text, words as the box's word steps go and within their line, and never more
// than a line at once.
#include "window/accessibility/reading_units.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "window/editing/cursor_steps.h"
#include "window/editing/reading_piece.h"

namespace zirkulon::test {
namespace {

constexpr int kLine = kReadingPiece;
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

TEST(ReadingUnits, PiInTheDisplayIsReadInLinesAndWordsOfAPieceAtMost) {
  // π's text as the π key leaves it, and one with a short last line; where their last lines start.
  constexpr int kPi = 50'000;
  constexpr int kLonger = kPi + 2;
  constexpr int kLast = (kPi - 1) / kLine * kLine;
  constexpr int kLongerLast = (kLonger - 1) / kLine * kLine;
  const UnitCase cases[] = {
      {"line at the start", kPi, 0, QAccessible::LineBoundary, UnitPlace::kAt, 0, kLine},
      {"line inside", kPi, kLine + 5, QAccessible::LineBoundary, UnitPlace::kAt, kLine, 2 * kLine},
      {"line at a line's last character", kPi, 2 * kLine - 1, QAccessible::LineBoundary,
       UnitPlace::kAt, kLine, 2 * kLine},
      {"line at a line's first character", kPi, 2 * kLine, QAccessible::LineBoundary,
       UnitPlace::kAt, 2 * kLine, 3 * kLine},
      {"line at the end: the last line", kPi, kPi, QAccessible::LineBoundary, UnitPlace::kAt, kLast,
       kPi},
      {"line at the end of a short last line", kLonger, kLonger, QAccessible::LineBoundary,
       UnitPlace::kAt, kLongerLast, kLonger},
      {"line before the end", kPi, kPi, QAccessible::LineBoundary, UnitPlace::kBefore,
       kLast - kLine, kLast},
      {"line before the first", kPi, kLine - 1, QAccessible::LineBoundary, UnitPlace::kBefore,
       kLine - 1, kLine - 1},
      {"line after", kPi, kLine - 1, QAccessible::LineBoundary, UnitPlace::kAfter, kLine,
       2 * kLine},
      {"line after the last", kPi, kLast, QAccessible::LineBoundary, UnitPlace::kAfter, kLast,
       kLast},
      {"sentence as a line", kPi, 2 * kLine + 3, QAccessible::SentenceBoundary, UnitPlace::kAt,
       2 * kLine, 3 * kLine},
      {"paragraph as a line", kPi, 2 * kLine + 3, QAccessible::ParagraphBoundary, UnitPlace::kAfter,
       3 * kLine, 4 * kLine},
      // Words as Ctrl+Right goes: «3», «,», the digits to the first line's end, then line by line.
      {"word at the start: the «3»", kPi, 0, QAccessible::WordBoundary, UnitPlace::kAt, 0, 1},
      {"word after it: the «,»", kPi, 0, QAccessible::WordBoundary, UnitPlace::kAfter, 1, 2},
      {"the first digits, up to the line's end", kPi, 5, QAccessible::WordBoundary, UnitPlace::kAt,
       2, kLine},
      {"word inside a line: the line", kPi, 3 * kLine + 3, QAccessible::WordBoundary,
       UnitPlace::kAt, 3 * kLine, 4 * kLine},
      {"word at the end: none", kPi, kPi, QAccessible::WordBoundary, UnitPlace::kAt, kPi, kPi},
      {"word before the end: the last line's", kLonger, kLonger, QAccessible::WordBoundary,
       UnitPlace::kBefore, kLongerLast, kLonger},
      {"word before a line's first: the line before's digits", kPi, kLine,
       QAccessible::WordBoundary, UnitPlace::kBefore, 2, kLine},
      {"word after a line's last: the next line", kPi, kLine - 1, QAccessible::WordBoundary,
       UnitPlace::kAfter, kLine, 2 * kLine},
      {"word after the last", kPi, kPi - 1, QAccessible::WordBoundary, UnitPlace::kAfter, kPi - 1,
       kPi - 1},
      {"character", kPi, 1, QAccessible::CharBoundary, UnitPlace::kAt, 1, 2},
      {"character at the end: none", kPi, kPi, QAccessible::CharBoundary, UnitPlace::kAt, kPi, kPi},
      {"character before the end", kPi, kPi, QAccessible::CharBoundary, UnitPlace::kBefore, kPi - 1,
       kPi},
      {"character after, across lines", kPi, kLine - 1, QAccessible::CharBoundary,
       UnitPlace::kAfter, kLine, kLine + 1},
      {"character before the first: none", kPi, 0, QAccessible::CharBoundary, UnitPlace::kBefore, 0,
       0},
      {"-1 is the end", kPi, -1, QAccessible::LineBoundary, UnitPlace::kAt, kLast, kPi},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = DigitText(c.length);
    ExpectUnit(ReadingUnitAt(text, c.offset, c.boundary, c.place), text, c.start, c.end);
  }
}

// A word is what a word step crosses: the word and the spaces after it, a run of separators on its
// own, as Ctrl+Right goes; cut where its line ends.
TEST(ReadingUnits, WordsAreWhatTheWordStepsCrossAndEndAtTheirLine) {
  // «12 », «+ », «3 », «= », ... and a word, «Rechnung», over the first line's end.
  const QString words = QStringLiteral("12 + 3 = 15 ist die Summe, und die");
  const int cut = kLine - 4;
  const QString text = words + QString(cut - words.size(), u' ') + "Rechnung geht weiter";
  ExpectUnit(ReadingUnitAt(text, 1, QAccessible::WordBoundary, UnitPlace::kAt), text, 0, 3);
  ExpectUnit(ReadingUnitAt(text, 2, QAccessible::WordBoundary, UnitPlace::kAt), text, 0, 3);
  ExpectUnit(ReadingUnitAt(text, 3, QAccessible::WordBoundary, UnitPlace::kAt), text, 3, 5);
  ExpectUnit(ReadingUnitAt(text, 4, QAccessible::WordBoundary, UnitPlace::kBefore), text, 0, 3);
  ExpectUnit(ReadingUnitAt(text, 0, QAccessible::WordBoundary, UnitPlace::kAfter), text, 3, 5);
  // «Summe,»: the word, then the comma with its space.
  const int comma = static_cast<int>(text.indexOf(u','));
  ExpectUnit(ReadingUnitAt(text, comma - 1, QAccessible::WordBoundary, UnitPlace::kAt), text,
             comma - 5, comma);
  ExpectUnit(ReadingUnitAt(text, comma, QAccessible::WordBoundary, UnitPlace::kAt), text, comma,
             comma + 2);
  // «Rechnung» is cut by the line's end: «Rech» in the first line, «nung » in the second.
  ExpectUnit(ReadingUnitAt(text, cut + 1, QAccessible::WordBoundary, UnitPlace::kAt), text, cut,
             kLine);
  ExpectUnit(ReadingUnitAt(text, kLine + 1, QAccessible::WordBoundary, UnitPlace::kAt), text, kLine,
             cut + 9);
  ExpectUnit(ReadingUnitAt(text, kLine + 1, QAccessible::WordBoundary, UnitPlace::kBefore), text,
             cut, kLine);
}

// In a text of digits the words are where Ctrl+Right stops, one after the other: each step
// crosses one word, and a screen reader says the word it crossed.
TEST(ReadingUnits, WordsInDigitsAreTheWordStepsOfTheCursorKeys) {
  for (const QString& text : {DigitText(50'000), DigitText(3 * kLine + 7),
                              "-12," + QString(5 * kLine, u'7') + " + 4,5"}) {
    SCOPED_TRACE(text.left(20).toStdString());
    int steps = 0;
    for (qsizetype stop = 0; stop < text.size() && steps < 30; ++steps) {
      const qsizetype next = NextWordStop(text, stop);
      const auto at = static_cast<int>(stop);
      ExpectUnit(ReadingUnitAt(text, at, QAccessible::WordBoundary, UnitPlace::kAt), text, at,
                 static_cast<int>(next));
      EXPECT_EQ(PreviousWordStop(text, next), stop);
      stop = next;
    }
    EXPECT_GT(steps, 3);
  }
}

// Stepping through the text unit after unit from the unit at its start, and unit before unit
// from the unit at its end (nothing but for lines, the caret's place after the last character
// being on the last line), reads each character once and in order, each unit at most a line long.
TEST(ReadingUnits, UnitAfterUnitAndUnitBeforeUnitReadTheWholeTextOnce) {
  const std::vector<QString> texts = {
      DigitText(50'000),
      DigitText(25 * kLine + 1),
      QStringLiteral("Die Summe von 12 und 3 ist 15, das Produkt ist 36; ein Satz. Und noch "
                     "einer, mit Wörtern über die Zeilen hinweg!"),
      QStringLiteral("  vorn Leerzeichen,  dann Zeichen -- ++ und   mehr  "),
      QStringLiteral("0,"),
      QStringLiteral("x")};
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
  // U+1D70B, the mathematical italic π, takes two UTF-16 units: at the line's last place and the
  // next line's first.
  const QString pi = QString::fromUcs4(U"\U0001D70B");
  const QString text = QString(kLine - 1, QLatin1Char('3')) + pi + QStringLiteral("14");
  const int split = kLine - 1;
  ExpectUnit(ReadingUnitAt(text, split, QAccessible::LineBoundary, UnitPlace::kAt), text, 0,
             split + 2);
  ExpectUnit(ReadingUnitAt(text, split + 2, QAccessible::LineBoundary, UnitPlace::kAt), text,
             split + 2, split + 4);
  ExpectUnit(ReadingUnitAt(text, split, QAccessible::CharBoundary, UnitPlace::kAt), text, split,
             split + 2);
  ExpectUnit(ReadingUnitAt(text, split + 2, QAccessible::CharBoundary, UnitPlace::kBefore), text,
             split, split + 2);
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
