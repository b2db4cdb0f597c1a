#include "window/display/cursor_steps.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <string_view>

namespace zirkulon {
namespace {

// Longer clusters are rare; the look-around grows until it holds the whole cluster.
constexpr qsizetype kFirstLookAround = 16;

bool IsSpace(QChar c) {
  return c == u' ' || c == u'\t' || c == QChar::Nbsp || c == QChar::LineSeparator;
}

// A word step reads every character of the word it crosses; one look-up in a table of the ASCII
// characters, rather than a search through the separators, keeps that quick.
constexpr std::array<bool, 128> kWordSeparators = [] {
  std::array<bool, 128> separators{};
  for (char c : std::string_view(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|")) {
    separators[static_cast<unsigned char>(c)] = true;
  }
  return separators;
}();

bool IsWordSeparator(QChar c) {
  return c.unicode() < kWordSeparators.size() && kWordSeparators[c.unicode()];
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
  if (at < length && IsWordSeparator(text[at])) {
    while (at < length && IsWordSeparator(text[at])) ++at;
  } else {
    while (at < length && !IsSpace(text[at]) && !IsWordSeparator(text[at])) ++at;
  }
  while (at < length && IsSpace(text[at])) ++at;
  return at;
}

qsizetype PreviousWord(const QString& text, qsizetype position) {
  qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
  while (at > 0 && IsSpace(text[at - 1])) --at;
  if (at > 0 && IsWordSeparator(text[at - 1])) {
    while (at > 0 && IsWordSeparator(text[at - 1])) --at;
  } else {
    while (at > 0 && !IsSpace(text[at - 1]) && !IsWordSeparator(text[at - 1])) --at;
  }
  return at;
}

qsizetype PreviousCodePoint(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  qsizetype at = std::min(position, text.size()) - 1;
  if (at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) --at;
  return at;
}

}  // namespace zirkulon
