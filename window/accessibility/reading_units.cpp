#include "window/accessibility/reading_units.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "window/editing/cursor_steps.h"
#include "window/editing/reading_piece.h"

namespace zirkulon {
namespace {

struct Span {
  int start = 0;
  int end = 0;
};

int Length(const QString& text) {
  return static_cast<int>(text.size());
}

// Where reading line `line` starts: at a multiple of the piece, one on where that would split a
// character written as a surrogate pair.
int LineStart(const QString& text, int line) {
  const int start = std::min(line * kReadingPiece, Length(text));
  if (start > 0 && start < Length(text) && text[start].isLowSurrogate() &&
      text[start - 1].isHighSurrogate()) {
    return start + 1;
  }
  return start;
}

// The reading line that holds the character at the offset (0 <= offset < length).
int LineOf(const QString& text, int offset) {
  const int line = offset / kReadingPiece;
  return offset < LineStart(text, line) ? line - 1 : line;
}

Span Line(const QString& text, int line) {
  return {LineStart(text, line), LineStart(text, line + 1)};
}

ReadingUnit UnitOf(const QString& text, Span span) {
  return {text.mid(span.start, span.end - span.start), span.start, span.end};
}

ReadingUnit Nothing(int offset) {
  return {QString(), offset, offset};
}

// A reading line: the one that holds the offset's character, the last one at the end.
ReadingUnit LineUnit(const QString& text, int offset, UnitPlace place) {
  if (text.isEmpty()) return Nothing(offset);
  const int last = LineOf(text, Length(text) - 1);
  int line = LineOf(text, std::min(offset, Length(text) - 1));
  if (place == UnitPlace::kBefore) --line;
  if (place == UnitPlace::kAfter) ++line;
  if (line < 0 || line > last) return Nothing(offset);
  return UnitOf(text, Line(text, line));
}

// The character or the word that holds the character at the offset (0 <= offset < length), within
// its line. A character is a grapheme cluster, cut where its line ends. A word runs from the stop
// of a word step at or before the offset to the next one: the line's own text is stepped through,
// so that only the line is read.
Span UnitHolding(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  const Span line = Line(text, LineOf(text, offset));
  const QString line_text = text.mid(line.start, line.end - line.start);
  const int at = offset - line.start;
  if (boundary == QAccessible::WordBoundary) {
    const auto start = static_cast<int>(PreviousWord(line_text, at + 1));
    return {line.start + start, line.start + static_cast<int>(NextWord(line_text, start))};
  }
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line_text);
  finder.setPosition(at);
  const auto start = static_cast<int>(finder.isAtBoundary() ? at : finder.toPreviousBoundary());
  finder.setPosition(at);
  const auto end = static_cast<int>(finder.toNextBoundary());
  return {line.start + start, line.start + end};
}

// A character or a word: the one that holds the offset's character, and none at the end of the
// text; the one before begins before it, the one after where it ends.
ReadingUnit CharacterOrWordUnit(const QString& text, int offset,
                                QAccessible::TextBoundaryType boundary, UnitPlace place) {
  const int length = Length(text);
  if (offset == length) {
    if (place != UnitPlace::kBefore || length == 0) return Nothing(offset);
    return UnitOf(text, UnitHolding(text, length - 1, boundary));
  }
  const Span unit = UnitHolding(text, offset, boundary);
  if (place == UnitPlace::kAt) return UnitOf(text, unit);
  if (place == UnitPlace::kBefore) {
    if (unit.start == 0) return Nothing(offset);
    return UnitOf(text, UnitHolding(text, unit.start - 1, boundary));
  }
  if (unit.end == length) return Nothing(offset);
  return UnitOf(text, UnitHolding(text, unit.end, boundary));
}

}  // namespace

ReadingUnit ReadingUnitAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                          UnitPlace place) {
  if (offset == -1) offset = Length(text);
  if (offset < 0 || offset > Length(text)) return {};
  switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
      return CharacterOrWordUnit(text, offset, boundary, place);
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
      return LineUnit(text, offset, place);
    case QAccessible::NoBoundary:
      break;
  }
  if (place != UnitPlace::kAt) return Nothing(offset);
  return UnitOf(text, {0, Length(text)});
}

}  // namespace zirkulon
