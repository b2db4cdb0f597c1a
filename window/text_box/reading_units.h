#pragma once

#include <QAccessible>
#include <QString>

// The stretches a screen reader reads a one-line text box by: a character, a word, a line. A
// one-line box would hand over its whole text as its one line, and a screen reader says the line
// at the caret whenever the box gets the focus or is asked where the focus is: tens of thousands
// of characters, hours of speech. Here the text is read as a wrapped text would be, in lines of
// kReadingLineLength characters, and a word never reaches beyond its line. The box's whole text
// is still there for whoever asks for it.
namespace zirkulon {

// The characters of a reading line; the lines follow each other from the text's start.
inline constexpr int kReadingLineLength = 40;

// Where the unit asked for lies: the one before the unit at the offset, that one, the one after.
enum class UnitPlace { kBefore, kAt, kAfter };

// A unit of a text: its characters from `start` up to `end`. Nothing found is empty, at the
// offset asked about, or at -1 for an offset outside the text.
struct ReadingUnit {
  QString text;
  int start = -1;
  int end = -1;
};

// The unit of a text by Qt's boundary types: a character for CharBoundary, a word (or the run of
// spaces between words) within its line for WordBoundary, a reading line for LineBoundary,
// SentenceBoundary and ParagraphBoundary, the whole text for NoBoundary. The offset runs from 0
// to the text's length, the caret's place after the last character; -1 stands for that end.
// Whatever the text's length, each answer but NoBoundary's costs and holds at most one line.
ReadingUnit ReadingUnitAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                          UnitPlace place);

}  // namespace zirkulon
