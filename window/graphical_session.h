#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "window/qt_options.h"

namespace zirkulon {

// What the check below reads of the process and the system; tests give it their own.
struct SessionProbe {
  EnvironmentLookup variable;
  // Whether this path is a socket, as a Wayland compositor's is.
  std::function<bool(const std::string& path)> is_socket;
  // Whether Qt finds the platform plugin of this name: in the extra folder (empty for none) or
  // in the folders Qt looks in for plugins.
  std::function<bool(const std::string& platform, const std::string& extra_folder)>
      platform_installed;
  // A connection to the X server of this display name, closed when the last copy goes; nothing
  // when the server cannot be reached.
  std::function<std::shared_ptr<void>(const std::string& display)> connect_x_server;
};

// The probe of the running program: its environment, its file system, Qt's plugin folders and a
// connection of its own to the X server.
SessionProbe SystemSessionProbe();

struct GraphicalSession {
  // The German message for standard error when the window cannot open: what is missing, and
  // what to do.
  std::optional<std::string> missing;
  // The check's connection to the X server, when it made one. Hold it until QApplication has
  // made its own: an X server whose last client leaves resets itself, and a connection that
  // comes during the reset fails.
  std::shared_ptr<void> x_connection;
};

// Whether the window platform that Qt will choose opens a window, decided before QApplication
// exists: without one Qt aborts with an English message. Qt tries the platforms of its list in
// turn (QtOptions::platform) and takes the first that starts. Wayland starts where its socket is
// (WAYLAND_SOCKET, else WAYLAND_DISPLAY, else "wayland-0", in XDG_RUNTIME_DIR unless a path) and
// Qt's Wayland platform is installed; X11 where its plugin is installed and the X server at
// -display or DISPLAY can be reached. Platforms that need neither (offscreen, minimal, vnc, ...)
// pass unchecked.
GraphicalSession CheckGraphicalSession(int argc, const char* const argv[],
                                       const SessionProbe& probe);

}  // namespace zirkulon
