#include "window/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace zirkulon {
namespace {

// Kept on the window itself: its accessible interface is made here.
constexpr char kWindowProperty[] = "zirkulon_accessible_window";

QAccessibleInterface* CreateAccessible(const QString& /*class_name*/, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || !object->property(kWindowProperty).toBool()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void ShowAsWindowToScreenReaders(QWidget& window) {
  // Qt keeps each factory once, however often it is installed.
  QAccessible::installFactory(CreateAccessible);
  window.setProperty(kWindowProperty, true);
  // An interface Qt made for the window before is dropped, so that the next question gets this one.
  QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&window);
  if (cached != nullptr && cached->role() != QAccessible::Window) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
  }
}

}  // namespace zirkulon
