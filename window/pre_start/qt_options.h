#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirkulon {

// An environment variable's value, nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// What QApplication takes from the command line and the environment, read before it exists, by
// Qt's own rules (the same in Qt 6.4 and 6.8). Qt reads argv in turns, each taking out what it
// knows before the next: the platform options, then the chosen X11 platform its own, then the
// QML debugger, QGuiApplication's and QApplication's options. Every option has one dash or two
// and takes its value from the next argument; only -style=, -stylesheet= and -qmljsdebugger= also
// take it after "=". Most options need that next argument and are otherwise left to the program,
// but -platform and the others of the first turn take out even a last argument with no value.
struct QtOptions {
  // The platforms Qt will try, in order, ";" between them, each with its arguments after ":":
  // -platform, else QT_QPA_PLATFORM, else Wayland first in a Wayland session, then X11.
  std::string platform;
  // Whether -platform or QT_QPA_PLATFORM chose it, rather than Qt's default.
  bool platform_chosen = false;
  // A folder of platform plugins to search besides Qt's: -platformpluginpath, else
  // QT_QPA_PLATFORM_PLUGIN_PATH.
  std::string platform_plugin_folder;
  // The X server named by -display, which only the X11 platform reads.
  std::optional<std::string> x_display;
  // What Qt leaves in argv for the program, its name first.
  std::vector<std::string> program_arguments;
};

QtOptions ReadQtOptions(int argc, const char* const argv[], const EnvironmentLookup& variable);

// Whether this is the name (without its dashes) of one of Qt's options that take their value from
// the next argument alone, such as "platform": Qt leaves «-platform=offscreen» to the program.
bool TakesValueFromNextArgumentOnly(std::string_view name);

// The names of the platforms in a platform list as QtOptions::platform holds it, without their
// arguments.
std::vector<std::string> PlatformNames(const std::string& platform_list);

}  // namespace zirkulon
