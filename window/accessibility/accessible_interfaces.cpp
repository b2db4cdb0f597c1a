#include "window/accessibility/accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "window/accessibility/text_box_accessible.h"
#include "window/text_box/long_text_box.h"

namespace zirkulon {
namespace {

// Kept on the control itself, so that its interface is made as it asks whenever Qt asks for one.
constexpr char kRoleProperty[] = "zirkulon_accessible_role";

QAccessibleInterface* CreateAccessible(const QString& class_name, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (class_name == QLatin1String(LongTextBox::staticMetaObject.className())) {
    return new TextBoxAccessible(static_cast<LongTextBox*>(widget));
  }
  const QVariant role = widget->property(kRoleProperty);
  if (role.isValid()) return new QAccessibleWidget(widget, role.value<QAccessible::Role>());
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  // Qt keeps each factory once, however often it is installed.
  QAccessible::installFactory(CreateAccessible);
}

void GiveAccessibleRole(QWidget& control, QAccessible::Role role) {
  control.setProperty(kRoleProperty, QVariant::fromValue(role));
  // An interface Qt made for the control before is dropped, so that the next question gets this.
  QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&control);
  if (cached != nullptr && cached->role() != role) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
  }
}

}  // namespace zirkulon
