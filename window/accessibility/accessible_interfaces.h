#pragma once

#include <QAccessible>

class QWidget;

// The accessible interfaces of the program's own controls, all made by one factory, which Qt asks
// for each control a screen reader comes to know: the text boxes, read and edited as text boxes,
// and the controls given a role of their own.
namespace zirkulon {

// Installs the factory; once is enough, more do no harm. The window installs it before it makes
// its controls.
void InstallAccessibleInterfaces();

// Gives a plain control the role screen readers are to know it by, where Qt's own would mislead
// them: the window is a window (Qt gives a plain QWidget the role of a part of a window even where
// it is the window itself, and screen readers then find no window to tell the title of).
void GiveAccessibleRole(QWidget& control, QAccessible::Role role);

}  // namespace zirkulon
