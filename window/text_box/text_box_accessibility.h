#pragma once

#include <QString>
#include <QtGlobal>

class QAccessibleInterface;
class QWidget;

// Lets screen readers read and edit a LongTextBox as they do a text box: its name, its whole
// text, the caret and the selection, through Qt's accessible text and editable-text interfaces,
// and tells them of each change.
namespace zirkulon {

class LongTextBox;
struct TextChange;

// A stretch of a text box's text from `start` up to `end`, in characters; empty where they meet.
struct TextSpan {
  int start = 0;
  int end = 0;
};

// The box's accessible interface, for the program's accessible factory.
QAccessibleInterface* CreateTextBoxAccessible(LongTextBox* box);

// A box's accessible description: its own, and the length of a text longer than a reading piece,
// «50.000 Zeichen», which screen readers read with the box and in their "where am I".
QString DescriptionWithLength(const QString& description, qsizetype length);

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
// such, and need to know to tell its deletion.
QString SelectionCountInstead(TextSpan known, TextSpan now, bool marked, int length);

// What a box tells screen readers of its changes, and what they know of its selection. Before
// Qt 6.8 a change of the selection that they would read out too long is not told, but announced
// by its count (SelectionCountInstead); the selection is still the box's, whole, for whoever asks
// for it. From Qt 6.8 on every change is told.
class ScreenReaderTelling {
 public:
  // Tells screen readers, when one listens, what a change did to the box's text, selection and
  // cursor (the stretch of the text it replaced, not the whole text), and to the length its
  // description names. Returns what the box is to announce besides, or an empty text: the count
  // of a selection not told, and, in a long text, that the caret came to its end, where a screen
  // reader only says that nothing is there.
  QString Tell(QWidget* box, const TextChange& change, const QString& text);
  // A change that screen readers learn of otherwise: the selection that Tab makes as the focus
  // comes in, which they read with the box.
  void Learn(const TextChange& change);

 private:
  // The selection as screen readers last learned it, its ends in order; empty where they meet.
  TextSpan told_;
};

}  // namespace zirkulon
