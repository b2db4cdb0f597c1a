#include "window/search_box_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <utility>

namespace zirkulon {

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
namespace {

// The partner of each control, kept on the control itself: the box's description, the label's box.
constexpr char kDescribedByProperty[] = "zirkulon_described_by";
constexpr char kDescriptionForProperty[] = "zirkulon_description_for";

using Relations = QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>;

QObject* PartnerOf(const QObject& control, const char* property) {
  return control.property(property).value<QObject*>();
}

// Adds the partner, when it is still there, to what Qt's own interface relates.
Relations WithPartner(Relations relations, QObject* partner, QAccessible::Relation relation,
                      QAccessible::Relation match) {
  if (partner == nullptr || !(match & relation)) return relations;
  if (QAccessibleInterface* other = QAccessible::queryAccessibleInterface(partner)) {
    relations.append({other, relation});
  }
  return relations;
}

// The search box, read and edited as a text box through Qt's accessible text interfaces.
class SearchBoxAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit SearchBoxAccessible(QLineEdit* box)
      : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->text();
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) {
      QAccessibleWidget::setText(kind, text);
      return;
    }
    Box()->setText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Box()->isReadOnly();
    state.editable = !Box()->isReadOnly();
    state.selectableText = true;
    state.multiLine = false;
    return state;
  }

  Relations relations(QAccessible::Relation match) const override {
    return WithPartner(QAccessibleWidget::relations(match), PartnerOf(*Box(), kDescribedByProperty),
                       QAccessible::DescriptionFor, match);
  }

  // Selection: a line edit has at most one.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Box()->hasSelectedText()) return;
    *start = static_cast<int>(Box()->selectionStart());
    *end = static_cast<int>(Box()->selectionEnd());
  }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Box()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Box()->setSelection(start, end - start);
  }

  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }

  QString text(int start, int end) const override {
    const QString text = Box()->text();
    start = std::clamp(start, 0, static_cast<int>(text.size()));
    end = std::clamp(end, start, static_cast<int>(text.size()));
    return text.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Box()->text().size()); }

  // The box keeps its scrolling to itself; a character's place is measured from the cursor's,
  // which the box gives.
  QRect characterRect(int offset) const override {
    const QString text = Box()->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QRect cursor = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(Box()->font());
    const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(Box()->cursorPosition()));
    const QRect box(x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)), cursor.height());
    return QRect(Box()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Box()->mapFromGlobal(point);
    if (!Box()->rect().contains(local)) return -1;
    return Box()->cursorPositionAt(local);
  }
  void scrollToSubstring(int start, int end) override {
    // The end first and then the start: the start is in view, and as much after it as fits.
    Box()->setCursorPosition(end);
    Box()->setCursorPosition(start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // Through the box's own editing, so that its length limit and undo apply.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override {
    Box()->setCursorPosition(offset);
    Box()->insert(text);
  }
  void replaceText(int start, int end, const QString& text) override {
    Box()->setSelection(start, end - start);
    if (text.isEmpty()) {
      Box()->del();
    } else {
      Box()->insert(text);
    }
  }

 private:
  QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
};

// The result label: a static text named by its accessible name, else its text.
class SearchResultAccessible : public QAccessibleWidget {
 public:
  explicit SearchResultAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = Label()->text();
    return text;
  }

  Relations relations(QAccessible::Relation match) const override {
    return WithPartner(QAccessibleWidget::relations(match),
                       PartnerOf(*Label(), kDescriptionForProperty), QAccessible::Described, match);
  }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* CreateAccessible(const QString& class_name, QObject* object) {
  if (object == nullptr) return nullptr;
  if (class_name == QLatin1String("QLineEdit") && PartnerOf(*object, kDescribedByProperty)) {
    return new SearchBoxAccessible(static_cast<QLineEdit*>(object));
  }
  if (class_name == QLatin1String("QLabel") && PartnerOf(*object, kDescriptionForProperty)) {
    return new SearchResultAccessible(static_cast<QLabel*>(object));
  }
  return nullptr;
}

// A control that was asked for before it got its partner has Qt's own interface cached; that one
// is dropped, so that the next question gets the interface made here.
template <class Ours>
void UseOwnInterface(QObject& control) {
  QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&control);
  if (cached != nullptr && dynamic_cast<Ours*>(cached) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
  }
}

}  // namespace

void DescribeSearchBoxByResult(QLineEdit& box, QLabel& result) {
  static const bool installed = [] {
    QAccessible::installFactory(CreateAccessible);
    return true;
  }();
  (void)installed;
  box.setProperty(kDescribedByProperty, QVariant::fromValue<QObject*>(&result));
  result.setProperty(kDescriptionForProperty, QVariant::fromValue<QObject*>(&box));
  // Whichever goes first takes itself from the other.
  QObject::connect(&box, &QObject::destroyed, &result,
                   [&result] { result.setProperty(kDescriptionForProperty, {}); });
  QObject::connect(&result, &QObject::destroyed, &box,
                   [&box] { box.setProperty(kDescribedByProperty, {}); });
  UseOwnInterface<SearchBoxAccessible>(box);
  UseOwnInterface<SearchResultAccessible>(result);
}

void UpdateSearchBoxDescription(QLineEdit& /*box*/, const QString& /*spoken_sentence*/) {}

#else

void DescribeSearchBoxByResult(QLineEdit& /*box*/, QLabel& /*result*/) {}

void UpdateSearchBoxDescription(QLineEdit& box, const QString& spoken_sentence) {
  box.setAccessibleDescription(spoken_sentence);
}

#endif

}  // namespace zirkulon
