#pragma once

class QMenu;

// The standard context menu of a text box, for the display's own text box: the entries, their
// order, icons and shortcuts as the platform's text box has them, in Qt's own words, so that Qt's
// translation gives them.
namespace zirkulon {

class LongTextBox;

// A new menu for the box as it stands: undo, redo, cut, copy, paste, delete and select all, each
// enabled only where it would do something. The caller owns it.
QMenu* CreateTextBoxMenu(LongTextBox* box);

}  // namespace zirkulon
