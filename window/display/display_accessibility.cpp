#include "window/display/display_accessibility.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "window/display/editable_text.h"
#include "window/display/long_text_box.h"

namespace zirkulon {
namespace {

class LongTextBoxAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
 public:
  explicit LongTextBoxAccessible(LongTextBox* box)
      : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->Text();
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) {
      QAccessibleWidget::setText(kind, text);
      return;
    }
    Box()->ReplaceText(0, Box()->Text().size(), text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.multiLine = false;
    return state;
  }

  // Selection: a text box has at most one.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Box()->HasSelectedText()) return;
    *start = static_cast<int>(Box()->SelectionStart());
    *end = static_cast<int>(Box()->SelectionStart() + Box()->SelectionLength());
  }
  int selectionCount() const override { return Box()->HasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Box()->Deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    Box()->SetSelection(start, end - start);
  }

  int cursorPosition() const override { return static_cast<int>(Box()->CursorPosition()); }
  void setCursorPosition(int position) override { Box()->SetCursorPosition(position); }

  QString text(int start, int end) const override {
    const QString& text = Box()->Text();
    start = std::clamp(start, 0, static_cast<int>(text.size()));
    end = std::clamp(end, start, static_cast<int>(text.size()));
    return text.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Box()->Text().size()); }

  QRect characterRect(int offset) const override {
    const QRect box = Box()->CharacterRect(offset);
    if (box.isEmpty()) return {};
    return QRect(Box()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Box()->mapFromGlobal(point);
    if (!Box()->rect().contains(local)) return -1;
    return static_cast<int>(Box()->CursorPositionAt(local));
  }
  void scrollToSubstring(int start, int end) override {
    // The end first and then the start: the start is in view, and as much after it as fits.
    Box()->SetCursorPosition(end);
    Box()->SetCursorPosition(start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  void deleteText(int start, int end) override { Box()->ReplaceText(start, end - start, {}); }
  void insertText(int offset, const QString& text) override { Box()->ReplaceText(offset, 0, text); }
  void replaceText(int start, int end, const QString& text) override {
    Box()->ReplaceText(start, end - start, text);
  }

 private:
  LongTextBox* Box() const { return static_cast<LongTextBox*>(widget()); }
};

QAccessibleInterface* CreateAccessible(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(LongTextBox::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new LongTextBoxAccessible(static_cast<LongTextBox*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallLongTextBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(CreateAccessible);
    return true;
  }();
  (void)installed;
}

void AnnounceToScreenReaders(QWidget* box, const TextChange& change) {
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
