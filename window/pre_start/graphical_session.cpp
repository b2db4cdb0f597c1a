#include "window/pre_start/graphical_session.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "window/pre_start/platform_plugins.h"

namespace zirkulon {
namespace {

std::string ValueOf(const SessionProbe& probe, const char* name) {
  const char* value = probe.variable(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string Quoted(const std::string& text) {
  return "„" + text + "“";
}

// Why one platform of Qt's list cannot start, and the package that would bring its plugin when
// that is what it lacks.
struct Refusal {
  std::string reason;  // a clause that begins in lower case but for a variable's name
  std::string package;
};

constexpr std::string_view kNoWaylandDisplay = "WAYLAND_DISPLAY ist nicht gesetzt";
constexpr std::string_view kNoXDisplay = "DISPLAY ist nicht gesetzt";

std::optional<Refusal> WaylandRefusal(const std::string& platform, const QtOptions& options,
                                      const SessionProbe& probe) {
  const std::string display = ValueOf(probe, "WAYLAND_DISPLAY");
  if (ValueOf(probe, "WAYLAND_SOCKET").empty() && !probe.reach_wayland_compositor()) {
    if (display.empty()) return Refusal{std::string(kNoWaylandDisplay), {}};
    return Refusal{"die Wayland-Sitzung " + Quoted(display) + " ist nicht zu erreichen", {}};
  }
  if (probe.platform_installed(platform, options.platform_plugin_folder)) return std::nullopt;
  const std::string session = display.empty() ? "" : " " + Quoted(display);
  return Refusal{"für die Wayland-Sitzung" + session +
                     " fehlt Qts Wayland-Plattform aus dem Paket „qt6-wayland“",
                 "qt6-wayland"};
}

// The connection is the check's only way to tell whether the server takes clients; the caller
// holds it while Qt connects.
std::optional<Refusal> XRefusal(const QtOptions& options, const SessionProbe& probe,
                                std::shared_ptr<void>* connection) {
  const std::string display = options.x_display ? *options.x_display : ValueOf(probe, "DISPLAY");
  if (display.empty()) return Refusal{std::string(kNoXDisplay), {}};
  if (!probe.platform_installed("xcb", options.platform_plugin_folder)) {
    return Refusal{"für den X-Server " + Quoted(display) +
                       " fehlt Qts X11-Plattform aus dem Paket „qt6-qpa-plugins“",
                   "qt6-qpa-plugins"};
  }
  *connection = probe.connect_x_server(display);
  if (*connection) return std::nullopt;
  return Refusal{"der X-Server " + Quoted(display) + " ist nicht zu erreichen", {}};
}

// The reasons, one sentence: each once, in the order Qt tried the platforms.
std::string Sentence(std::vector<std::string> reasons) {
  const auto has = [&](std::string_view reason) {
    return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
  };
  if (has(kNoXDisplay) && has(kNoWaylandDisplay)) {
    std::erase(reasons, kNoXDisplay);
    std::replace(reasons.begin(), reasons.end(), std::string(kNoWaylandDisplay),
                 std::string("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"));
  }
  std::string sentence;
  for (auto reason = reasons.begin(); reason != reasons.end(); ++reason) {
    if (std::find(reasons.begin(), reason, *reason) != reason) continue;
    sentence += (sentence.empty() ? "" : ", und ") + *reason;
  }
  if (sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = static_cast<char>(sentence[0] - 32);
  return sentence;
}

// libwayland says in English why it cannot connect; the check says it in German. Qt's own
// connection, later, has libwayland's usual log on standard error.
void Silent(const char* /*format*/, va_list /*arguments*/) {}
void OnStandardError(const char* format, va_list arguments) {
  std::vfprintf(stderr, format, arguments);
}

constexpr std::string_view kHowToStart =
    "Starten Sie zirkulon in einer grafischen Sitzung (X11 oder Wayland): aus dem Menü der\n"
    "Sitzung oder aus einem Terminal darin, von einem anderen Rechner aus über „ssh -X“.\n";

}  // namespace

SessionProbe SystemSessionProbe() {
  return {
      [](const char* name) -> const char* { return std::getenv(name); },
      [] {
        wl_log_set_handler_client(Silent);
        wl_display* display = wl_display_connect(nullptr);
        wl_log_set_handler_client(OnStandardError);
        if (display == nullptr) return false;
        wl_display_disconnect(display);
        return true;
      },
      [](const std::string& platform, const std::string& extra_folder) {
        return QtPlatformPluginInstalled(platform, extra_folder);
      },
      [](const std::string& display) -> std::shared_ptr<void> {
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection) != 0) {
          xcb_disconnect(connection);
          return nullptr;
        }
        return {connection,
                [](void* open) { xcb_disconnect(static_cast<xcb_connection_t*>(open)); }};
      },
  };
}

GraphicalSession CheckGraphicalSession(int argc, const char* const argv[],
                                       const SessionProbe& probe) {
  const QtOptions options = ReadQtOptions(argc, argv, probe.variable);
  GraphicalSession session;
  std::vector<std::string> reasons;
  std::vector<std::string> packages;
  bool tries_wayland = false;
  for (const std::string& platform : PlatformNames(options.platform)) {
    std::optional<Refusal> refusal;
    if (platform.starts_with("wayland")) {
      tries_wayland = true;
      refusal = WaylandRefusal(platform, options, probe);
    } else if (platform == "xcb") {
      refusal = XRefusal(options, probe, &session.x_connection);
    } else {
      return session;  // a platform that needs no display, or one this check does not know
    }
    if (!refusal) {
      // Qt's own list, not the user's, and one before this one would not start.
      if (!options.platform_chosen && !reasons.empty()) session.platform = platform;
      return session;
    }
    reasons.push_back(refusal->reason);
    if (!refusal->package.empty() &&
        std::find(packages.begin(), packages.end(), refusal->package) == packages.end()) {
      packages.push_back(refusal->package);
    }
  }
  // Qt's own choice would have tried Wayland in a Wayland session.
  if (!options.platform_chosen && !tries_wayland) reasons.emplace_back(kNoWaylandDisplay);

  const std::string sentence = Sentence(reasons);
  if (packages.empty()) {
    session.missing = "zirkulon: Keine grafische Sitzung gefunden: " + sentence + ".\n" +
                      std::string(kHowToStart);
    return session;
  }
  std::string names;
  std::string quoted_names;
  for (const std::string& package : packages) {
    names += " " + package;
    quoted_names += (quoted_names.empty() ? "" : " und ") + Quoted(package);
  }
  session.missing =
      "zirkulon: Das Fenster kann nicht geöffnet werden: " + sentence + ".\n" +
      (packages.size() == 1 ? "Installieren Sie das Paket " : "Installieren Sie die Pakete ") +
      quoted_names + ": sudo apt install" + names + "\n";
  return session;
}

}  // namespace zirkulon
