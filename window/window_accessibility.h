#pragma once

class QWidget;

namespace zirkulon {

// Makes the program's window a window for screen readers, with its title as its name. Qt gives a
// plain QWidget the role of a part of a window even where it is the window itself; screen readers
// then find no window around the focus, and the command that tells the window's title says
// nothing.
void ShowAsWindowToScreenReaders(QWidget& window);

}  // namespace zirkulon
