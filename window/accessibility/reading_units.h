#pragma once

#include <QAccessible>
#include <QString>

// The stretches a screen reader reads a one-line text box by: a character, a word, a line. A
// one-line box would hand over its whole text as its one line, and a screen reader says the line
// at the caret whenever the box gets the focus or is asked where the focus is: tens of thousands
// of characters, hours of speech. Here the text is read as a wrapped text would be, in lines of
// kReadingPiece characters from the text's start, and by words as the box's word steps go, each
// within its line: inside a run of digits the steps stop where the lines meet, so that a step
// crosses one line. The box's whole text is still there for whoever asks for it.
namespace zirkulon {

// Where the unit asked for lies: the one before the unit at the offset, that one, the one after.
enum class UnitPlace { kBefore, kAt, kAfter };

// A unit of a text: its characters from `start` up to `end`. Nothing found is empty, at the
// offset asked about, or at -1 for an offset outside the text.
struct ReadingUnit {
  QString text;
  int start = -1;
  int end = -1;
};

// The unit of a text by Qt's boundary types: a character for CharBoundary; for WordBoundary a
// word with the spaces after it, from one stop of the box's word steps to the next (a run of
// separators or of spaces before the first word being a word of its own), cut at its line's ends;
// a reading line for LineBoundary, SentenceBoundary and ParagraphBoundary; the whole text for
// NoBoundary. The offset runs from 0 to the text's length, the caret's place after the last
// character; -1 stands for that end. Whatever the text's length, each answer but NoBoundary's
// costs and holds at most one line.
ReadingUnit ReadingUnitAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                          UnitPlace place);

}  // namespace zirkulon
