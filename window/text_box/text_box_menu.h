#pragma once

#include <functional>

class QMenu;
class QWidget;

// The standard context menu of a text box, for the program's own text boxes: the entries, their
// order, icons and shortcuts as the platform's text box has them, in Qt's own words, so that Qt's
// translation gives them.
namespace zirkulon {

// One entry of the menu: whether it would do something now, and what it does.
struct TextBoxMenuEntry {
  bool enabled = false;
  std::function<void()> run;
};

// The menu's entries, in the menu's order.
struct TextBoxMenuEntries {
  TextBoxMenuEntry undo, redo, cut, copy, paste, remove, select_all;
};

// A new menu for `box` as it stands: undo, redo, cut, copy, paste, delete and select all, each
// enabled as `entries` says; an entry chosen runs its command, for as long as the box lives. The
// caller owns the menu.
QMenu* CreateTextBoxMenu(QWidget* box, const TextBoxMenuEntries& entries);

}  // namespace zirkulon
