#include "window/text_box/text_box_menu.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStyleHints>

namespace zirkulon {
namespace {

QString QtText(const char* text) {
  return QCoreApplication::translate("QLineEdit", text);
}

QString WithShortcut(const QString& text, QKeySequence::StandardKey key) {
  if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) return text;
  return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

QMenu* CreateTextBoxMenu(QWidget* box, const TextBoxMenuEntries& entries) {
  auto* menu = new QMenu(box);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const auto add = [&](const QString& text, const char* icon, const TextBoxMenuEntry& entry) {
    QAction* action = menu->addAction(text);
    action->setEnabled(entry.enabled);
    const QIcon themed = QIcon::fromTheme(QLatin1String(icon));
    if (!themed.isNull()) action->setIcon(themed);
    QObject::connect(action, &QAction::triggered, box, entry.run);
  };
  add(WithShortcut(QtText("&Undo"), QKeySequence::Undo), "edit-undo", entries.undo);
  add(WithShortcut(QtText("&Redo"), QKeySequence::Redo), "edit-redo", entries.redo);
  menu->addSeparator();
  add(WithShortcut(QtText("Cu&t"), QKeySequence::Cut), "edit-cut", entries.cut);
  add(WithShortcut(QtText("&Copy"), QKeySequence::Copy), "edit-copy", entries.copy);
  add(WithShortcut(QtText("&Paste"), QKeySequence::Paste), "edit-paste", entries.paste);
  add(QtText("Delete"), "edit-delete", entries.remove);
  menu->addSeparator();
  add(WithShortcut(QtText("Select All"), QKeySequence::SelectAll), "edit-select-all",
      entries.select_all);
  return menu;
}

}  // namespace zirkulon
