#pragma once

class QLabel;
class QString;

namespace zirkulon {

class LongTextBox;

// Makes the search result label the description of the search box for screen readers, so that
// asking where the focus is gives the last answer, and the label is not read as loose text: the
// box is described by the label, the label is the description for the box.
//
// Qt has this relation from 6.6 on; there the label gets an accessible interface that names it
// as Qt's own does and says which box it describes, and the box's own interface says the label
// describes it. Before Qt 6.6 this does nothing.
void DescribeSearchBoxByResult(LongTextBox& box, QLabel& result);

// After each search, with the sentence as it is spoken. Before Qt 6.6 the box's accessible
// description is the sentence itself, so that asking where the focus is gives the last answer
// there too. From 6.6 on the label describes the box, and this does nothing: a description of its
// own would be read out as it changes, on top of the announcement.
void UpdateSearchBoxDescription(LongTextBox& box, const QString& spoken_sentence);

}  // namespace zirkulon
