#include "window/pre_start/qt_options.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace zirkulon {
namespace {

enum class Value {
  kNone,
  // The next argument; the option is Qt's even as the last argument, which it then ignores.
  kNextEvenIfLast,
  // The next argument; as the last argument the option is not Qt's and stays for the program.
  kNextIfThere,
};

struct QtOption {
  std::string_view name;  // without its dash
  Value value;
  bool also_after_equals = false;  // «-style=fusion» as well as «-style fusion»
  bool only_while_x11 = false;     // Qt's only while the platform list begins with X11
};

// Qt's turns, in the order QApplication's constructor takes them.
constexpr QtOption kPlatformTurn[] = {
    {"platformpluginpath", Value::kNextEvenIfLast},
    {"platform", Value::kNextEvenIfLast},
    {"platformtheme", Value::kNextEvenIfLast},
    {"qwindowgeometry", Value::kNextEvenIfLast},
    {"qwindowtitle", Value::kNextEvenIfLast},
    {"qwindowicon", Value::kNextEvenIfLast},
    {"geometry", Value::kNextEvenIfLast, false, true},
    {"title", Value::kNextEvenIfLast, false, true},
    {"icon", Value::kNextEvenIfLast, false, true},
};
// Read by the X11 platform when Qt tries it.
constexpr QtOption kX11Turn[] = {
    {"display", Value::kNextIfThere}, {"name", Value::kNextIfThere},
    {"visual", Value::kNextIfThere},  {"nograb", Value::kNone},
    {"dograb", Value::kNone},
};
constexpr QtOption kQmlDebuggerTurn[] = {
    {"qmljsdebugger", Value::kNextIfThere, true},
};
constexpr QtOption kGuiTurn[] = {
    {"plugin", Value::kNextEvenIfLast},   {"reverse", Value::kNone},
    {"session", Value::kNextIfThere},     {"testability", Value::kNone},
    {"style", Value::kNextIfThere, true},
};
constexpr QtOption kWidgetsTurn[] = {
    {"qdevel", Value::kNone},
    {"qdebug", Value::kNone},
    {"stylesheet", Value::kNextIfThere, true},
    {"widgetcount", Value::kNone},
};

// One of Qt's turns over the arguments: takes out the options it knows, and hands each to found
// with its value, if it has one.
template <class Found, class X11First>
void TakeOptions(std::vector<std::string>& arguments, std::span<const QtOption> options,
                 const Found& found, const X11First& x11_first) {
  std::vector<std::string> kept;
  if (!arguments.empty()) kept.push_back(arguments.front());
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    if (!name.starts_with('-')) {
      kept.push_back(arguments[i]);
      continue;
    }
    if (name.starts_with("--")) name.remove_prefix(1);
    name.remove_prefix(1);
    const auto option = std::find_if(options.begin(), options.end(), [&](const QtOption& o) {
      return (o.name == name || (o.also_after_equals && name.starts_with(o.name) &&
                                 name.substr(o.name.size()).starts_with('='))) &&
             (!o.only_while_x11 || x11_first());
    });
    const bool has_next = i + 1 < arguments.size();
    if (option == options.end() ||
        (option->value == Value::kNextIfThere && !has_next && name.size() == option->name.size())) {
      kept.push_back(arguments[i]);
    } else if (name.size() > option->name.size()) {
      found(option->name, std::string(name.substr(option->name.size() + 1)));
    } else if (option->value == Value::kNone || !has_next) {
      found(option->name, std::nullopt);
      if (option->value != Value::kNone) ++i;
    } else {
      found(option->name, arguments[++i]);
    }
  }
  arguments = std::move(kept);
}

// Qt's platform list before the command line: QT_QPA_PLATFORM, else X11, with Wayland before it
// when WAYLAND_DISPLAY is set (even empty) or the session says it is a Wayland one.
std::string PlatformFromEnvironment(const EnvironmentLookup& variable, bool* chosen) {
  const char* from_environment = variable("QT_QPA_PLATFORM");
  *chosen = from_environment != nullptr && *from_environment != '\0';
  if (*chosen) return from_environment;
  const char* session_type = variable("XDG_SESSION_TYPE");
  const bool wayland_session =
      variable("WAYLAND_DISPLAY") != nullptr ||
      (session_type != nullptr && std::string_view(session_type) == "wayland");
  return wayland_session ? "wayland;xcb" : "xcb";
}

}  // namespace

bool TakesValueFromNextArgumentOnly(std::string_view name) {
  for (const std::span<const QtOption> turn :
       {std::span<const QtOption>(kPlatformTurn), std::span<const QtOption>(kX11Turn),
        std::span<const QtOption>(kQmlDebuggerTurn), std::span<const QtOption>(kGuiTurn),
        std::span<const QtOption>(kWidgetsTurn)}) {
    for (const QtOption& option : turn) {
      if (option.name == name) return option.value != Value::kNone && !option.also_after_equals;
    }
  }
  return false;
}

std::vector<std::string> PlatformNames(const std::string& platform_list) {
  std::vector<std::string> names;
  std::string_view rest = platform_list;
  while (true) {
    const std::size_t end = rest.find(';');
    const std::string_view entry = rest.substr(0, end);
    names.emplace_back(entry.substr(0, entry.find(':')));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return names;
}

QtOptions ReadQtOptions(int argc, const char* const argv[], const EnvironmentLookup& variable) {
  QtOptions options;
  options.program_arguments.assign(argv, argv + argc);
  options.platform = PlatformFromEnvironment(variable, &options.platform_chosen);
  if (const char* folder = variable("QT_QPA_PLATFORM_PLUGIN_PATH")) {
    options.platform_plugin_folder = folder;
  }
  std::vector<std::string>& arguments = options.program_arguments;
  const auto x11_first = [&] { return options.platform.starts_with("xcb"); };
  const auto never = [] { return false; };
  const auto ignore = [](std::string_view, const std::optional<std::string>&) {};

  TakeOptions(
      arguments, kPlatformTurn,
      [&](std::string_view name, const std::optional<std::string>& value) {
        if (!value) return;
        if (name == "platform") {
          options.platform = *value;
          options.platform_chosen = true;
        } else if (name == "platformpluginpath") {
          options.platform_plugin_folder = *value;
        }
      },
      x11_first);
  const std::vector<std::string> names = PlatformNames(options.platform);
  if (std::find(names.begin(), names.end(), "xcb") != names.end()) {
    TakeOptions(
        arguments, kX11Turn,
        [&](std::string_view name, const std::optional<std::string>& value) {
          if (name == "display") options.x_display = value;
        },
        never);
  }
  TakeOptions(arguments, kQmlDebuggerTurn, ignore, never);
  TakeOptions(arguments, kGuiTurn, ignore, never);
  TakeOptions(arguments, kWidgetsTurn, ignore, never);
  return options;
}

}  // namespace zirkulon
