#include "window/text_box/reading_units.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace zirkulon {
namespace {

struct Span {
  int start = 0;
  int end = 0;
};

int Length(const QString& text) {
  return static_cast<int>(text.size());
}

// Where reading line `line` starts: at a multiple of the line length, one on where that would
// split a character written as a surrogate pair.
int LineStart(const QString& text, int line) {
  const int start = std::min(line * kReadingLineLength, Length(text));
  if (start > 0 && start < Length(text) && text[start].isLowSurrogate() &&
      text[start - 1].isHighSurrogate()) {
    return start + 1;
  }
  return start;
}

// The reading line that holds the character at the offset (0 <= offset < length).
int LineOf(const QString& text, int offset) {
  const int line = offset / kReadingLineLength;
  return offset < LineStart(text, line) ? line - 1 : line;
}

Span Line(const QString& text, int line) {
  return {LineStart(text, line), LineStart(text, line + 1)};
}

// Where the units of one line begin and end, in order, from the line's start to its end: each
// character's, or each word's and each run of spaces' between words.
std::vector<int> UnitEdges(const QString& text, Span line, QAccessible::TextBoundaryType boundary) {
  const bool words = boundary == QAccessible::WordBoundary;
  QTextBoundaryFinder finder(words ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme,
                             text.constData() + line.start, line.end - line.start);
  std::vector<int> edges = {line.start};
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    const bool unit_edge = !words || (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem |
                                                                  QTextBoundaryFinder::EndOfItem));
    if (unit_edge || at == line.end - line.start)
      edges.push_back(line.start + static_cast<int>(at));
  }
  return edges;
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

// A character or a word: the one that begins at or before the offset and ends after it, and
// none at the end of the text.
ReadingUnit CharacterOrWordUnit(const QString& text, int offset,
                                QAccessible::TextBoundaryType boundary, UnitPlace place) {
  const int length = Length(text);
  if (offset == length) {
    if (place != UnitPlace::kBefore || length == 0) return Nothing(offset);
    const std::vector<int> edges = UnitEdges(text, Line(text, LineOf(text, length - 1)), boundary);
    return UnitOf(text, {edges[edges.size() - 2], edges.back()});
  }
  const int line = LineOf(text, offset);
  const std::vector<int> edges = UnitEdges(text, Line(text, line), boundary);
  // The unit at the offset runs from edges[unit] to edges[unit + 1].
  const auto unit = static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), offset) -
                                             edges.begin() - 1);
  if (place == UnitPlace::kAt) return UnitOf(text, {edges[unit], edges[unit + 1]});
  if (place == UnitPlace::kBefore) {
    if (unit > 0) return UnitOf(text, {edges[unit - 1], edges[unit]});
    if (line == 0) return Nothing(offset);
    const std::vector<int> before = UnitEdges(text, Line(text, line - 1), boundary);
    return UnitOf(text, {before[before.size() - 2], before.back()});
  }
  if (unit + 2 < edges.size()) return UnitOf(text, {edges[unit + 1], edges[unit + 2]});
  if (edges.back() == length) return Nothing(offset);
  const std::vector<int> after = UnitEdges(text, Line(text, line + 1), boundary);
  return UnitOf(text, {after[0], after[1]});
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
