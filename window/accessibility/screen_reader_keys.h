#pragma once

class QWidget;

namespace zirkulon {

// While screen readers listen, the keypad's Enter is one of their commands (Orca's "where am I").
// Qt's accessibility bridge asks them about each key before the program gets it, and hands the key
// on when a screen reader does not take it, or answers too late: on a busy machine the keypad's
// Enter then also pressed the focused key, started a search from a text box, or closed a message
// box. From the installation on, for as long as `window` lives, a keypad Enter that the bridge
// hands on goes to none of the program's controls. Return and the space bar work as ever, and so
// does the keypad's Enter where no screen reader listens.
void KeepKeypadEnterForScreenReaders(QWidget& window);

}  // namespace zirkulon
