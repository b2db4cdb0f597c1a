#pragma once

#include <QtGlobal>

// How much of a text screen readers are given at once, so that none of them speaks tens of
// thousands of characters in one go: a text box is read in lines of this many characters, counted
// from the text's start; inside a run of digits the word steps stop where two lines meet, so that
// a step crosses what a line holds; and a text of up to this many characters is told whole.
// ZIRKULON_READING_PIECE comes from the build, which gives it to the tests too;
// tests/reading_piece_in_texts.sh checks the texts that name it.
namespace zirkulon {

inline constexpr int kReadingPiece = ZIRKULON_READING_PIECE;

// Where the piece that holds the character at `position` starts.
constexpr qsizetype PieceStart(qsizetype position) {
  return position / kReadingPiece * kReadingPiece;
}

}  // namespace zirkulon
