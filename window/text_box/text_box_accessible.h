#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "window/text_box/reading_units.h"
#include "window/text_box/text_box_accessibility.h"

namespace zirkulon {

// A one-line text box as screen readers read and edit it through Qt's accessible text and
// editable-text interfaces: its whole text, the caret, its one selection and the place of each
// character. What differs from box to box comes from `Box`, a small adapter made from the box's
// widget for each call (a template rather than virtual calls, so that each call into the box
// stays as cheap as the box's own accessor). It gives:
//   Text()                      the whole text
//   SetText(text)               the whole text replaced, as a screen reader sets the value
//   IsReadOnly()
//   Selection()                 a TextSpan, empty without a selection
//   Select(span), Deselect()
//   Cursor(), MoveCursor(position)
//   CursorAt(point)             the position nearest to a point in the box's coordinates
//   CharacterBox(offset)        in the box's coordinates; a null QRect for one it does not show
//   Insert(offset, text), Replace(span, text)
template <class Box>
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return TheBox().Text();
    if (kind == QAccessible::Description) {
      return DescriptionWithLength(QAccessibleWidget::text(kind), TheBox().Text().size());
    }
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) {
      QAccessibleWidget::setText(kind, text);
      return;
    }
    TheBox().SetText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = TheBox().IsReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    state.multiLine = false;
    return state;
  }

  // Selection: a text box has at most one.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0) return;
    const TextSpan selected = TheBox().Selection();
    *start = selected.start;
    *end = selected.end;
  }
  int selectionCount() const override {
    const TextSpan selected = TheBox().Selection();
    return selected.start != selected.end ? 1 : 0;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) TheBox().Deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) TheBox().Select(WithinText(start, end));
  }

  int cursorPosition() const override { return TheBox().Cursor(); }
  void setCursorPosition(int position) override {
    TheBox().MoveCursor(WithinText(position, position).start);
  }

  QString text(int start, int end) const override {
    const TextSpan span = WithinText(start, end);
    return TheBox().Text().mid(span.start, span.end - span.start);
  }
  int characterCount() const override { return static_cast<int>(TheBox().Text().size()); }

  // A character, a word or a line of the text as ReadingUnitAt reads it, never the whole text at
  // once; every boundary is answered here, none by Qt's own reading, which at the end of the text
  // never returns in Qt 6.4.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return Answer(offset, boundary, UnitPlace::kBefore, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Answer(offset, boundary, UnitPlace::kAt, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return Answer(offset, boundary, UnitPlace::kAfter, start, end);
  }

  QRect characterRect(int offset) const override {
    const QRect box = TheBox().CharacterBox(offset);
    if (box.isNull()) return {};
    return QRect(widget()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = widget()->mapFromGlobal(point);
    if (!widget()->rect().contains(local)) return -1;
    return TheBox().CursorAt(local);
  }
  void scrollToSubstring(int start, int end) override {
    // The end first and then the start: the start is in view, and as much after it as fits.
    TheBox().MoveCursor(end);
    TheBox().MoveCursor(start);
  }
  // The text has no attributes of its own: one run without any covers all of it, so that a
  // screen reader that reads a stretch by its runs reads it to its last character.
  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  void deleteText(int start, int end) override {
    const TextSpan span = WithinText(start, end);
    if (span.start < span.end) TheBox().Replace(span, {});
  }
  void insertText(int offset, const QString& text) override {
    TheBox().Insert(WithinText(offset, offset).start, text);
  }
  void replaceText(int start, int end, const QString& text) override {
    const TextSpan span = WithinText(start, end);
    if (span.start < span.end || !text.isEmpty()) TheBox().Replace(span, text);
  }

 private:
  Box TheBox() const { return Box(widget()); }

  // A stretch that a screen reader names, as much of it as lies in the text: both ends are moved
  // into it, and an end before the start meets it.
  TextSpan WithinText(int start, int end) const {
    const int length = characterCount();
    start = std::clamp(start, 0, length);
    return {start, std::clamp(end, start, length)};
  }

  QString Answer(int offset, QAccessible::TextBoundaryType boundary, UnitPlace place, int* start,
                 int* end) const {
    ReadingUnit unit = ReadingUnitAt(TheBox().Text(), offset, boundary, place);
    *start = unit.start;
    *end = unit.end;
    return std::move(unit.text);
  }
};

}  // namespace zirkulon
