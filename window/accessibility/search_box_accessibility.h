#pragma once

class QString;

namespace zirkulon {

class LongTextBox;

// What screen readers are given of the search box after a search. Its accessible description is
// the last sentence, as it is spoken, so that asking where the focus is gives the last answer, and
// moving into the box tells it again. True when the description changed: the same sentence again
// leaves it as it was, and screen readers tell no change of it.
bool DescribeSearchBox(LongTextBox& box, const QString& spoken_sentence);

// Whether screen readers tell the search's sentence from the box's changed description, so that
// an announcement would say it a second time: from Qt 6.8 on, while the box has the focus, the
// change of its description is spoken. Qt before 6.8 passes the change on in a form screen readers
// do not speak.
bool SearchBoxTellsItsDescription(const LongTextBox& box);

}  // namespace zirkulon
