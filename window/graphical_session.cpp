#include "window/graphical_session.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zirkulon {
namespace {

// Qt's two options that say where the window goes, -platform and the X display's -display: Qt
// takes each with one dash or two, and its value from the next argument only.
struct QtArguments {
  std::optional<std::string> platform;
  std::optional<std::string> display;
};

QtArguments ReadQtArguments(int argc, const char* const argv[]) {
  QtArguments found;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == "-platform") {
      found.platform = argv[++i];
    } else if (argument == "-display") {
      found.display = argv[++i];
    }
  }
  return found;
}

std::string ValueOf(const SessionProbe& probe, const char* name) {
  const char* value = probe.variable(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The platform names that Qt will try, each without its arguments (after ":"). Without a choice it
// tries Wayland in a Wayland session, and X11, its default on Linux.
std::vector<std::string> PlatformCandidates(const std::optional<std::string>& chosen) {
  if (!chosen || chosen->empty()) return {"wayland", "xcb"};
  std::vector<std::string> names;
  std::string_view rest = *chosen;
  while (true) {
    const std::size_t end = rest.find(';');
    const std::string_view entry = rest.substr(0, end);
    names.emplace_back(entry.substr(0, entry.find(':')));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return names;
}

bool IsWayland(const std::string& platform) {
  return platform.starts_with("wayland");
}

// A Wayland client takes the socket handed over in WAYLAND_SOCKET, else the one WAYLAND_DISPLAY
// names, else "wayland-0" in XDG_RUNTIME_DIR. Only that default one is looked for; a named one is
// taken to be there.
bool HasWaylandDisplay(const SessionProbe& probe) {
  if (!ValueOf(probe, "WAYLAND_SOCKET").empty() || !ValueOf(probe, "WAYLAND_DISPLAY").empty()) {
    return true;
  }
  const std::string runtime_folder = ValueOf(probe, "XDG_RUNTIME_DIR");
  return !runtime_folder.empty() && probe.exists(runtime_folder + "/wayland-0");
}

constexpr std::string_view kHowToStart =
    "Starten Sie zirkulon in einer grafischen Sitzung (X11 oder Wayland): aus ihrem Menü oder\n"
    "aus einem Terminal darin, von einem anderen Rechner aus über „ssh -X“.\n";

}  // namespace

SessionProbe SystemSessionProbe() {
  return {
      [](const char* name) -> const char* { return std::getenv(name); },
      [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(path, error);
      },
      [](const std::string& display) {
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        const bool reachable = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return reachable;
      },
  };
}

std::optional<std::string> MissingGraphicalSession(int argc, const char* const argv[],
                                                   const SessionProbe& probe) {
  const QtArguments arguments = ReadQtArguments(argc, argv);
  std::optional<std::string> chosen = arguments.platform;
  if (!chosen) {
    const std::string from_environment = ValueOf(probe, "QT_QPA_PLATFORM");
    if (!from_environment.empty()) chosen = from_environment;
  }
  const std::string x_display = arguments.display ? *arguments.display : ValueOf(probe, "DISPLAY");

  bool tries_wayland = false;
  bool tries_x = false;
  for (const std::string& platform : PlatformCandidates(chosen)) {
    if (IsWayland(platform)) {
      if (HasWaylandDisplay(probe)) return std::nullopt;
      tries_wayland = true;
    } else if (platform == "xcb") {
      tries_x = true;
    } else {
      return std::nullopt;  // a platform that needs no display, or one this check does not know
    }
  }
  // Connecting to the X server costs a round trip: only when nothing else will do.
  if (tries_x && !x_display.empty() && probe.x_server_reachable(x_display)) return std::nullopt;

  std::string reason;
  if (tries_x && !x_display.empty()) {
    reason = "Der X-Server „" + x_display + "“ ist nicht zu erreichen";
    if (tries_wayland) reason += ", und WAYLAND_DISPLAY ist nicht gesetzt";
  } else if (tries_x && tries_wayland) {
    reason = "Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt";
  } else {
    reason = tries_x ? "DISPLAY ist nicht gesetzt" : "WAYLAND_DISPLAY ist nicht gesetzt";
  }
  return "zirkulon: Keine grafische Sitzung gefunden: " + reason + ".\n" + std::string(kHowToStart);
}

}  // namespace zirkulon
