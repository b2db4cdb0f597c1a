#pragma once

#include <QString>

#include "window/accessibility/text_box_accessible.h"

// What screen readers are told of each change of a text box: its text, selection and cursor, told
// from the box's one report of each change (LongTextBox::Changed), and the few things announced
// besides.
namespace zirkulon {

class LongTextBox;
class ResultAnnouncement;

// From now on, for as long as the box lives, tells screen readers, when one listens, what each
// change did to the box's text (the stretch it replaced, not the whole text), selection and
// cursor, and to the length its description names; a change that comes with the focus they read
// with the box as it gets the focus. Announces besides, as the box tells it: the count of a
// selection not told (SelectionCountInstead), and, in a long text, that the caret came to its end,
// where a screen reader only says that nothing is there: «Ende, 50.000 Zeichen».
void TellScreenReadersOf(LongTextBox& box, ResultAnnouncement& announcement);

// A change of a selection by more characters than this is told by its count, as Orca 48 does.
inline constexpr int kSelectionReadWholeUpTo = 5000;

// Before Qt 6.8 (Orca 43 on Debian 12), a screen reader reads out every character by which a
// selection changed, what it knew of the selection (`known`) against what the box has now: all of
// π's places from its middle for Shift+End. Where that would be more than
// kSelectionReadWholeUpTo characters, as later screen readers do not read out (they say the
// count), this is the count to announce instead of telling the change, as they say it: «7.500
// Zeichen ausgewählt», «… nicht mehr ausgewählt». Empty where the change is to be told: a short
// one; a selection that goes with a move that selects nothing (`marked` false), which screen
// readers tell in a word; a selection of the whole text (`length` characters), which they tell as
// such, and need to know to tell its deletion. The selection is still the box's, whole, for
// whoever asks for it; from Qt 6.8 on every change is told.
QString SelectionCountInstead(TextSpan known, TextSpan now, bool marked, int length);

}  // namespace zirkulon
