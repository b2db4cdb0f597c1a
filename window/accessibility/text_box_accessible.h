#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include "window/accessibility/reading_units.h"

// What screen readers read of a text box, the display or the search box: its accessible text and
// editable text, and its description with the text's length.
namespace zirkulon {

class LongTextBox;

// A stretch of a text box's text from `start` up to `end`, in characters; empty where they meet.
struct TextSpan {
  int start = 0;
  int end = 0;
};

// The length a text box's accessible description names: that of a text longer than a reading
// piece, «50.000 Zeichen»; empty for a shorter one.
QString LengthInDescription(qsizetype length);

// A box's accessible description: its own, and the length LengthInDescription names, which screen
// readers read with the box and in their "where am I".
QString DescriptionWithLength(const QString& description, qsizetype length);

// A LongTextBox as screen readers read and edit it, through Qt's accessible text and editable-text
// interfaces, as they do a text box: its name, its whole text, the caret, its one selection and
// the place of each character; a character, a word or a line as ReadingUnitAt reads it, never the
// whole text at once. A screen reader's edits go in as the user's; the box is never read-only.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(LongTextBox* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QAccessible::State state() const override;

  // Selection: a text box has at most one.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;

  int cursorPosition() const override;
  void setCursorPosition(int position) override;

  QString text(int start, int end) const override;
  int characterCount() const override;
  // Every boundary is answered here, none by Qt's own reading, which at the end of the text never
  // returns in Qt 6.4.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override;

  // A character out of view, or one of no width, has no place on the screen.
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  // The stretch's start in view, and as much after it as fits.
  void scrollToSubstring(int start, int end) override;
  // The text has no attributes of its own: one run without any covers all of it, so that a
  // screen reader that reads a stretch by its runs reads it to its last character.
  QString attributes(int offset, int* start, int* end) const override;

  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

 private:
  LongTextBox* Box() const;
  // The selection, empty without one.
  TextSpan Selection() const;
  // A stretch that a screen reader names, as much of it as lies in the text: both ends are moved
  // into it, and an end before the start meets it.
  TextSpan WithinText(int start, int end) const;
  QString Answer(int offset, QAccessible::TextBoundaryType boundary, UnitPlace place, int* start,
                 int* end) const;
};

}  // namespace zirkulon
