#include "window/accessibility/text_box_accessible.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "window/accessibility/spoken_text.h"
#include "window/editing/reading_piece.h"
#include "window/text_box/long_text_box.h"

namespace zirkulon {

QString LengthInDescription(qsizetype length) {
  if (length <= kReadingPiece) return {};
  return QString::fromStdString(SpokenCharacterCount(static_cast<std::size_t>(length)));
}

QString DescriptionWithLength(const QString& description, qsizetype length) {
  const QString phrase = LengthInDescription(length);
  if (phrase.isEmpty()) return description;
  if (description.isEmpty()) return phrase;
  return description + QLatin1Char(' ') + phrase;
}

TextBoxAccessible::TextBoxAccessible(LongTextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

LongTextBox* TextBoxAccessible::Box() const {
  return static_cast<LongTextBox*>(widget());
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString TextBoxAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Box()->Text();
  if (kind == QAccessible::Description) {
    return DescriptionWithLength(QAccessibleWidget::text(kind), Box()->Text().size());
  }
  return QAccessibleWidget::text(kind);
}

void TextBoxAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  Box()->ReplaceText(0, Box()->Text().size(), text);
}

QAccessible::State TextBoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = false;
  state.editable = true;
  state.selectableText = true;
  state.multiLine = false;
  return state;
}

TextSpan TextBoxAccessible::Selection() const {
  const LongTextBox* box = Box();
  if (!box->HasSelectedText()) return {};
  const qsizetype start = box->SelectionStart();
  return {static_cast<int>(start), static_cast<int>(start + box->SelectionLength())};
}

void TextBoxAccessible::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  if (index != 0) return;
  const TextSpan selected = Selection();
  *start = selected.start;
  *end = selected.end;
}

int TextBoxAccessible::selectionCount() const {
  const TextSpan selected = Selection();
  return selected.start != selected.end ? 1 : 0;
}

void TextBoxAccessible::addSelection(int start, int end) {
  setSelection(0, start, end);
}

void TextBoxAccessible::removeSelection(int index) {
  if (index == 0) Box()->Deselect();
}

void TextBoxAccessible::setSelection(int index, int start, int end) {
  if (index != 0) return;
  const TextSpan span = WithinText(start, end);
  Box()->SetSelection(span.start, span.end - span.start);
}

int TextBoxAccessible::cursorPosition() const {
  return static_cast<int>(Box()->CursorPosition());
}

void TextBoxAccessible::setCursorPosition(int position) {
  Box()->SetCursorPosition(WithinText(position, position).start);
}

QString TextBoxAccessible::text(int start, int end) const {
  const TextSpan span = WithinText(start, end);
  return Box()->Text().mid(span.start, span.end - span.start);
}

int TextBoxAccessible::characterCount() const {
  return static_cast<int>(Box()->Text().size());
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* start, int* end) const {
  return Answer(offset, boundary, UnitPlace::kBefore, start, end);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* start, int* end) const {
  return Answer(offset, boundary, UnitPlace::kAt, start, end);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                           int* start, int* end) const {
  return Answer(offset, boundary, UnitPlace::kAfter, start, end);
}

QRect TextBoxAccessible::characterRect(int offset) const {
  const QRect box = Box()->CharacterRect(offset);
  if (box.isEmpty()) return {};
  return QRect(widget()->mapToGlobal(box.topLeft()), box.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = widget()->mapFromGlobal(point);
  if (!widget()->rect().contains(local)) return -1;
  return static_cast<int>(Box()->CursorPositionAt(local));
}

void TextBoxAccessible::scrollToSubstring(int start, int end) {
  // The end first and then the start: the start is in view, and as much after it as fits.
  Box()->SetCursorPosition(end);
  Box()->SetCursorPosition(start);
}

QString TextBoxAccessible::attributes(int /*offset*/, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  return {};
}

void TextBoxAccessible::deleteText(int start, int end) {
  const TextSpan span = WithinText(start, end);
  if (span.start < span.end) Box()->ReplaceText(span.start, span.end - span.start, {});
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
  Box()->ReplaceText(WithinText(offset, offset).start, 0, text);
}

void TextBoxAccessible::replaceText(int start, int end, const QString& text) {
  const TextSpan span = WithinText(start, end);
  if (span.start < span.end || !text.isEmpty()) {
    Box()->ReplaceText(span.start, span.end - span.start, text);
  }
}

TextSpan TextBoxAccessible::WithinText(int start, int end) const {
  const int length = characterCount();
  start = std::clamp(start, 0, length);
  return {start, std::clamp(end, start, length)};
}

QString TextBoxAccessible::Answer(int offset, QAccessible::TextBoundaryType boundary,
                                  UnitPlace place, int* start, int* end) const {
  ReadingUnit unit = ReadingUnitAt(Box()->Text(), offset, boundary, place);
  *start = unit.start;
  *end = unit.end;
  return std::move(unit.text);
}

}  // namespace zirkulon
