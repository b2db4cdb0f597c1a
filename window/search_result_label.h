#pragma once

#include <QString>

class QLabel;

namespace zirkulon {

// Readies the label of the search result for ShowSearchResult: plain text from its top left
// corner, broken into lines by ShowSearchResult alone.
void PrepareSearchResultLabel(QLabel& label);

// Shows the search's result sentence in its label, wrapped at spaces onto as many lines as the
// label's place holds. What does not fit even then is cut off behind a "…", and the label's
// tooltip holds the sentence in lines of a readable width, a very long digit sequence shortened
// in its middle; the accessible name always holds the whole sentence.
void ShowSearchResult(QLabel& label, const QString& sentence);

}  // namespace zirkulon
