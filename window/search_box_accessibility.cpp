#include "window/search_box_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "window/text_box_accessible.h"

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

// The search box as its accessible interface sees it: a QLineEdit.
class LineEditAdapter {
 public:
  explicit LineEditAdapter(QWidget* box) : box_(static_cast<QLineEdit*>(box)) {}

  QString Text() const { return box_->text(); }
  void SetText(const QString& text) { box_->setText(text); }
  bool IsReadOnly() const { return box_->isReadOnly(); }

  TextSpan Selection() const {
    if (!box_->hasSelectedText()) return {};
    return {box_->selectionStart(), box_->selectionEnd()};
  }
  void Select(TextSpan span) { box_->setSelection(span.start, span.end - span.start); }
  void Deselect() { box_->deselect(); }

  int Cursor() const { return box_->cursorPosition(); }
  void MoveCursor(int position) { box_->setCursorPosition(position); }
  int CursorAt(const QPoint& point) const { return box_->cursorPositionAt(point); }
  // The box keeps its scrolling to itself; a character's place is measured from the cursor's,
  // which the box gives.
  QRect CharacterBox(int offset) const {
    const QString text = box_->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QRect cursor = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(box_->font());
    const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(box_->cursorPosition()));
    return {x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)), cursor.height()};
  }

  // Through the box's own editing, so that its length limit and undo apply.
  void Insert(int offset, const QString& text) {
    box_->setCursorPosition(offset);
    box_->insert(text);
  }
  void Replace(TextSpan span, const QString& text) {
    box_->setSelection(span.start, span.end - span.start);
    if (text.isEmpty()) {
      box_->del();
    } else {
      box_->insert(text);
    }
  }

 private:
  QLineEdit* box_;
};

// The search box, with the result label as its description.
class SearchBoxAccessible : public TextBoxAccessible<LineEditAdapter> {
 public:
  explicit SearchBoxAccessible(QLineEdit* box) : TextBoxAccessible(box) {}

  Relations relations(QAccessible::Relation match) const override {
    return WithPartner(QAccessibleWidget::relations(match),
                       PartnerOf(*widget(), kDescribedByProperty), QAccessible::DescriptionFor,
                       match);
  }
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
  // Qt keeps each factory once, however often it is installed.
  QAccessible::installFactory(CreateAccessible);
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
