#include "window/text_box/text_box_accessibility.h"

#include <QAccessible>
#include <algorithm>

#include "window/editing/editable_text.h"
#include "window/text_box/long_text_box.h"
#include "window/text_box/text_box_accessible.h"

namespace zirkulon {
namespace {

// The display as its accessible interface sees it: a LongTextBox, which takes a screen reader's
// edits as the user's and is never read-only.
class LongTextBoxAdapter {
 public:
  explicit LongTextBoxAdapter(QWidget* box) : box_(static_cast<LongTextBox*>(box)) {}

  const QString& Text() const { return box_->Text(); }
  void SetText(const QString& text) { box_->ReplaceText(0, box_->Text().size(), text); }
  bool IsReadOnly() const { return false; }

  TextSpan Selection() const {
    if (!box_->HasSelectedText()) return {};
    const qsizetype start = box_->SelectionStart();
    return {static_cast<int>(start), static_cast<int>(start + box_->SelectionLength())};
  }
  void Select(TextSpan span) { box_->SetSelection(span.start, span.end - span.start); }
  void Deselect() { box_->Deselect(); }

  int Cursor() const { return static_cast<int>(box_->CursorPosition()); }
  void MoveCursor(int position) { box_->SetCursorPosition(position); }
  int CursorAt(const QPoint& point) const {
    return static_cast<int>(box_->CursorPositionAt(point));
  }
  // A character out of view, or one of no width, has an empty rectangle and no box.
  QRect CharacterBox(int offset) const {
    const QRect box = box_->CharacterRect(offset);
    return box.isEmpty() ? QRect() : box;
  }

  void Insert(int offset, const QString& text) { box_->ReplaceText(offset, 0, text); }
  void Replace(TextSpan span, const QString& text) {
    box_->ReplaceText(span.start, span.end - span.start, text);
  }

 private:
  LongTextBox* box_;
};

using LongTextBoxAccessible = TextBoxAccessible<LongTextBoxAdapter>;

}  // namespace

QAccessibleInterface* CreateTextBoxAccessible(LongTextBox* box) {
  return new LongTextBoxAccessible(box);
}

void TellScreenReaders(QWidget* box, const TextChange& change) {
  if (!QAccessible::isActive()) return;
  if (change.text_changed) {
    QAccessibleTextUpdateEvent update(box, static_cast<int>(change.at), change.removed,
                                      change.inserted);
    QAccessible::updateAccessibility(&update);
  }
  if (change.SelectionChanged()) {
    QAccessibleTextSelectionEvent selection(
        box, static_cast<int>(std::min(change.cursor, change.anchor)),
        static_cast<int>(std::max(change.cursor, change.anchor)));
    selection.setCursorPosition(static_cast<int>(change.cursor));
    QAccessible::updateAccessibility(&selection);
  }
  if (change.CursorMoved() || change.text_changed) {
    QAccessibleTextCursorEvent cursor(box, static_cast<int>(change.cursor));
    QAccessible::updateAccessibility(&cursor);
  }
}

}  // namespace zirkulon
