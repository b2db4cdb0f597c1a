#pragma once

#include <QCoreApplication>

namespace zirkulon {

// Loads Qt's own German texts (context menus, message box buttons) whatever the user's language.
// Returns false when the translation is not installed; Qt's English texts remain then.
bool InstallGermanQtTexts(QCoreApplication& app);

}  // namespace zirkulon
