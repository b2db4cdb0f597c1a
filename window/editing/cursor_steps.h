#pragma once

#include <QString>

#include "window/editing/reading_piece.h"

// Where the cursor goes in a single line of text. A character step looks only around the
// cursor, so that it costs the same in a text of 50,000 characters as in a short one; a word step
// reads the word it crosses, which in π's digits is the whole run of 49,998 of them.
namespace zirkulon {

// The next and the previous place between two user-perceived characters (grapheme clusters): a
// step never splits a surrogate pair, nor a letter from its accents.
qsizetype NextCharacter(const QString& text, qsizetype position);
qsizetype PreviousCharacter(const QString& text, qsizetype position);

// The same place, or the nearest one before it: for the start of a part of the text laid out.
qsizetype CharacterStartAtOrBefore(const QString& text, qsizetype position);

// Word steps as a text box takes them: a run of separators such as "," or "-" is a word of its
// own, and spaces after a word belong to it. Every space of Unicode's is a space, and so is each
// control character, which a text box shows as one.
qsizetype NextWord(const QString& text, qsizetype position);
qsizetype PreviousWord(const QString& text, qsizetype position);

// The word steps of the cursor keys. Where NextWord or PreviousWord would cross the start of a
// reading piece (kReadingPiece) with digits on either side of it, they stop there, where a text
// box would jump to the word's end: the places of π are crossed in pieces that a screen reader
// speaks whole, the same pieces it reads the text by, and a sighted user gets steps to follow.
// Elsewhere they are NextWord and PreviousWord.
qsizetype NextWordStop(const QString& text, qsizetype position);
qsizetype PreviousWordStop(const QString& text, qsizetype position);

// Backspace takes one code point, a surrogate pair whole: an accent can be taken off its letter.
qsizetype PreviousCodePoint(const QString& text, qsizetype position);

}  // namespace zirkulon
