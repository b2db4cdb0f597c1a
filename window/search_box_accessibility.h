#pragma once

class QLabel;
class QLineEdit;

namespace zirkulon {

// Makes the search result label the description of the search box for screen readers, so that
// asking where the focus is gives the last answer, and the label is not read as loose text: the
// box is described by the label, the label is the description for the box.
//
// Qt has this relation from 6.6 on; there the box gets an accessible interface of its own, which
// reads and edits it as Qt's own does, and the label one that names it as Qt's own does. Before
// Qt 6.6 this does nothing.
void DescribeSearchBoxByResult(QLineEdit& box, QLabel& result);

}  // namespace zirkulon
