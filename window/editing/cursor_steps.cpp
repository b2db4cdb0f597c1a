#include "window/editing/cursor_steps.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <string_view>

namespace zirkulon {
namespace {

// Longer clusters are rare; the look-around grows until it holds the whole cluster.
constexpr qsizetype kFirstLookAround = 16;

// What a word step makes of a character, as a text box's layout does.
enum class WordClass : unsigned char { kWord, kSpace, kSeparator };

// A word step reads every character of the word it crosses, 49,998 of them in π's digits; a
// look-up in a table of the ASCII characters keeps that quick.
constexpr std::array<WordClass, 128> kAsciiWordClasses = [] {
  std::array<WordClass, 128> classes{};
  classes.fill(WordClass::kWord);
  for (char c : std::string_view(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\")) {
    classes[static_cast<unsigned char>(c)] = WordClass::kSeparator;
  }
  // A text box shows the control characters as spaces, and steps over them as over spaces.
  for (int c = 0; c < 0x20; ++c) classes[c] = WordClass::kSpace;
  classes[' '] = WordClass::kSpace;
  return classes;
}();

// Beyond ASCII, every space of Unicode's (no-break, thin, em, ideographic, the line and paragraph
// separators, ...) is a space, and nothing is a separator.
WordClass ClassOf(QChar c) {
  if (c.unicode() < kAsciiWordClasses.size()) return kAsciiWordClasses[c.unicode()];
  return c.isSpace() ? WordClass::kSpace : WordClass::kWord;
}

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Whether a word step stops at `at`, the start of a reading piece: between two digits.
bool IsPieceStop(const QString& text, qsizetype at) {
  return at > 0 && at < text.size() && IsDigit(text[at - 1]) && IsDigit(text[at]);
}

// The boundary finder is given only a stretch of the text around the position. The ends of the
// stretch look like boundaries to it; one is taken only where the text itself ends there.
qsizetype BoundaryAfter(const QString& text, qsizetype position) {
  for (qsizetype reach = kFirstLookAround;; reach *= 2) {
    // One character of context before the position tells whether it is a boundary itself.
    const qsizetype from = std::max<qsizetype>(0, position - 1);
    const qsizetype to = std::min(text.size(), position + reach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(position - from);
    const qsizetype next = finder.toNextBoundary();
    if (next >= 0 && (from + next < to || to == text.size())) return from + next;
    if (to == text.size()) return text.size();
  }
}

qsizetype BoundaryBefore(const QString& text, qsizetype position) {
  for (qsizetype reach = kFirstLookAround;; reach *= 2) {
    const qsizetype from = std::max<qsizetype>(0, position - reach);
    const qsizetype to = std::min(text.size(), position + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(position - from);
    const qsizetype previous = finder.toPreviousBoundary();
    if (previous > 0 || from == 0) return from + std::max<qsizetype>(previous, 0);
  }
}

}  // namespace

qsizetype NextCharacter(const QString& text, qsizetype position) {
  if (position >= text.size()) return text.size();
  return BoundaryAfter(text, std::max<qsizetype>(position, 0));
}

qsizetype PreviousCharacter(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  return BoundaryBefore(text, std::min(position, text.size()));
}

qsizetype CharacterStartAtOrBefore(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  if (position >= text.size()) return text.size();
  // The step back from the end of the cluster that holds the position lands on its start.
  return PreviousCharacter(text, NextCharacter(text, position));
}

qsizetype NextWord(const QString& text, qsizetype position) {
  const qsizetype length = text.size();
  qsizetype at = std::clamp<qsizetype>(position, 0, length);
  // A run of separators is a word of its own; a word ends at a space or a separator.
  if (at < length && ClassOf(text[at]) == WordClass::kSeparator) {
    while (at < length && ClassOf(text[at]) == WordClass::kSeparator) ++at;
  } else {
    while (at < length && ClassOf(text[at]) == WordClass::kWord) ++at;
  }
  // The spaces after it belong to it.
  while (at < length && ClassOf(text[at]) == WordClass::kSpace) ++at;
  return at;
}

qsizetype PreviousWord(const QString& text, qsizetype position) {
  qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
  while (at > 0 && ClassOf(text[at - 1]) == WordClass::kSpace) --at;
  if (at > 0 && ClassOf(text[at - 1]) == WordClass::kSeparator) {
    while (at > 0 && ClassOf(text[at - 1]) == WordClass::kSeparator) --at;
  } else {
    while (at > 0 && ClassOf(text[at - 1]) == WordClass::kWord) --at;
  }
  return at;
}

qsizetype NextWordStop(const QString& text, qsizetype position) {
  const qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
  if (at < text.size() && ClassOf(text[at]) == WordClass::kWord) {
    // The pieces' starts ahead, as long as the word reaches them; each step looks at one piece.
    qsizetype word_to = at;
    for (qsizetype piece = PieceStart(at) + kReadingPiece; piece < text.size();
         piece += kReadingPiece) {
      while (word_to < piece && ClassOf(text[word_to]) == WordClass::kWord) ++word_to;
      if (word_to < piece) break;
      if (IsPieceStop(text, piece)) return piece;
    }
  }
  return NextWord(text, at);
}

qsizetype PreviousWordStop(const QString& text, qsizetype position) {
  qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
  // As the step itself does, over the spaces first.
  while (at > 0 && ClassOf(text[at - 1]) == WordClass::kSpace) --at;
  if (at > 0 && ClassOf(text[at - 1]) == WordClass::kWord) {
    qsizetype word_from = at;
    for (qsizetype piece = PieceStart(at - 1); piece > 0; piece -= kReadingPiece) {
      while (word_from > piece && ClassOf(text[word_from - 1]) == WordClass::kWord) --word_from;
      if (word_from > piece) break;
      if (IsPieceStop(text, piece)) return piece;
    }
  }
  return PreviousWord(text, position);
}

qsizetype PreviousCodePoint(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  qsizetype at = std::min(position, text.size()) - 1;
  if (at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) --at;
  return at;
}

}  // namespace zirkulon
