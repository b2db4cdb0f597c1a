#pragma once

#include <QString>

class QLabel;

namespace zirkulon {

// Readies the label of the search result for ShowSearchResult: plain text from its top left
// corner, broken into lines by ShowSearchResult alone.
void PrepareSearchResultLabel(QLabel& label);

// Shows the search's result sentence in its label, wrapped at spaces onto as many lines as the
// label's place holds. What does not fit even then is cut off behind a "…", and the label's
// tooltip holds the sentence in lines of a readable width, the digit sequence that begins it
// (its first `sequence_length` characters) shortened in its middle when it is very long; the
// accessible name always holds the whole sentence. Only what the label can show is laid out, so
// that a sentence of 50,000 characters costs about what a short one does.
void ShowSearchResult(QLabel& label, const QString& sentence, qsizetype sequence_length);

}  // namespace zirkulon
