#include "window/text_box/text_box_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStyleHints>

#include "window/text_box/long_text_box.h"

namespace zirkulon {
namespace {

QString QtText(const char* text) {
  return QCoreApplication::translate("QLineEdit", text);
}

QString WithShortcut(const QString& text, QKeySequence::StandardKey key) {
  if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) return text;
  return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

QAction* AddEntry(QMenu* menu, const QString& text, const char* icon, bool enabled) {
  QAction* action = menu->addAction(text);
  action->setEnabled(enabled);
  const QIcon themed = QIcon::fromTheme(QLatin1String(icon));
  if (!themed.isNull()) action->setIcon(themed);
  return action;
}

}  // namespace

QMenu* CreateTextBoxMenu(LongTextBox* box) {
  auto* menu = new QMenu(box);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const bool selected = box->HasSelectedText();
  QObject::connect(AddEntry(menu, WithShortcut(QtText("&Undo"), QKeySequence::Undo), "edit-undo",
                            box->IsUndoAvailable()),
                   &QAction::triggered, box, &LongTextBox::Undo);
  QObject::connect(AddEntry(menu, WithShortcut(QtText("&Redo"), QKeySequence::Redo), "edit-redo",
                            box->IsRedoAvailable()),
                   &QAction::triggered, box, &LongTextBox::Redo);
  menu->addSeparator();
  QObject::connect(
      AddEntry(menu, WithShortcut(QtText("Cu&t"), QKeySequence::Cut), "edit-cut", selected),
      &QAction::triggered, box, &LongTextBox::Cut);
  QObject::connect(
      AddEntry(menu, WithShortcut(QtText("&Copy"), QKeySequence::Copy), "edit-copy", selected),
      &QAction::triggered, box, &LongTextBox::Copy);
  QObject::connect(AddEntry(menu, WithShortcut(QtText("&Paste"), QKeySequence::Paste), "edit-paste",
                            !QGuiApplication::clipboard()->text().isEmpty()),
                   &QAction::triggered, box, &LongTextBox::Paste);
  QObject::connect(AddEntry(menu, QtText("Delete"), "edit-delete", selected), &QAction::triggered,
                   box, &LongTextBox::DeleteSelectedText);
  menu->addSeparator();
  const bool all_selected = selected && box->SelectionLength() == box->Text().size();
  QObject::connect(AddEntry(menu, WithShortcut(QtText("Select All"), QKeySequence::SelectAll),
                            "edit-select-all", !box->Text().isEmpty() && !all_selected),
                   &QAction::triggered, box, &LongTextBox::SelectAll);
  return menu;
}

}  // namespace zirkulon
