#include "window/search_box_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "window/accessible_relations.h"
#include "window/display/long_text_box.h"

namespace zirkulon {

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
namespace {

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

  AccessibleRelations relations(QAccessible::Relation match) const override {
    return WithPartner(QAccessibleWidget::relations(match), *Label(), kDescriptionForProperty,
                       QAccessible::Described, match);
  }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* CreateAccessible(const QString& class_name, QObject* object) {
  if (object == nullptr) return nullptr;
  if (class_name == QLatin1String("QLabel") && PartnerOf(*object, kDescriptionForProperty)) {
    return new SearchResultAccessible(static_cast<QLabel*>(object));
  }
  return nullptr;
}

}  // namespace

void DescribeSearchBoxByResult(LongTextBox& box, QLabel& result) {
  // Qt keeps each factory once, however often it is installed.
  QAccessible::installFactory(CreateAccessible);
  box.setProperty(kDescribedByProperty, QVariant::fromValue<QObject*>(&result));
  result.setProperty(kDescriptionForProperty, QVariant::fromValue<QObject*>(&box));
  // Whichever goes first takes itself from the other.
  QObject::connect(&box, &QObject::destroyed, &result,
                   [&result] { result.setProperty(kDescriptionForProperty, {}); });
  QObject::connect(&result, &QObject::destroyed, &box,
                   [&box] { box.setProperty(kDescribedByProperty, {}); });
  // A label that was asked for before it got its partner has Qt's own interface cached; that one
  // is dropped, so that the next question gets the interface made here. The box's interface reads
  // its partner when asked, whenever it was made.
  QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&result);
  if (cached != nullptr && dynamic_cast<SearchResultAccessible*>(cached) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
  }
}

void UpdateSearchBoxDescription(LongTextBox& /*box*/, const QString& /*spoken_sentence*/) {}

#else

void DescribeSearchBoxByResult(LongTextBox& /*box*/, QLabel& /*result*/) {}

void UpdateSearchBoxDescription(LongTextBox& box, const QString& spoken_sentence) {
  box.setAccessibleDescription(spoken_sentence);
}

#endif

}  // namespace zirkulon
