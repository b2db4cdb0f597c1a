#pragma once

#include <string>

namespace zirkulon {

// Whether Qt would find the platform plugin of this name (compared without case, as Qt does):
// one in extra_folder (none when empty), or in the "platforms" folder of the folders Qt takes
// plugins from: those in QT_PLUGIN_PATH, the installed Qt's (or the one a qt.conf beside the
// program names), and the program's own. Reads the plugins' descriptions without loading them.
bool QtPlatformPluginInstalled(const std::string& platform, const std::string& extra_folder);

}  // namespace zirkulon
