#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "window/pre_start/qt_options.h"

namespace zirkulon {

// What the check below reads of the process and the system; tests give it their own.
struct SessionProbe {
  EnvironmentLookup variable;
  // Whether a Wayland compositor takes a client where the environment says, looked up as every
  // Wayland client, Qt's among them, looks it up. Not asked while WAYLAND_SOCKET hands over a
  // connection: a client takes it out of the environment, and Qt would find none.
  std::function<bool()> reach_wayland_compositor;
  // Whether Qt finds the platform plugin of this name: in the extra folder (empty for none) or
  // in the folders Qt looks in for plugins.
  std::function<bool(const std::string& platform, const std::string& extra_folder)>
      platform_installed;
  // A connection to the X server of this display name, closed when the last copy goes; nothing
  // when the server cannot be reached.
  std::function<std::shared_ptr<void>(const std::string& display)> connect_x_server;
};

// The probe of the running program: its environment, Qt's plugin folders, and connections of its
// own to the Wayland compositor (closed at once) and the X server.
SessionProbe SystemSessionProbe();

struct GraphicalSession {
  // The German message for standard error when the window cannot open: what is missing, and
  // what to do.
  std::optional<std::string> missing;
  // The platform to start Qt on when Qt's own choice would first try one that cannot start, and
  // say so in English before it goes on: X11 (through XWayland) in a Wayland session whose Wayland
  // platform or compositor is missing. Nothing when Qt's own choice, or the user's, will do.
  std::optional<std::string> platform;
  // The check's connection to the X server, when it made one. Hold it until QApplication has
  // made its own: an X server whose last client leaves resets itself, and a connection that
  // comes during the reset fails.
  std::shared_ptr<void> x_connection;
};

// Whether the window platform that Qt will choose opens a window, decided before QApplication
// exists: without one Qt aborts with an English message. Qt tries the platforms of its list in
// turn (QtOptions::platform) and takes the first that starts. Wayland starts where a compositor
// takes a client (handed over in WAYLAND_SOCKET, else at WAYLAND_DISPLAY) and Qt's Wayland
// platform is installed; X11 where its plugin is installed and the X server at -display or
// DISPLAY can be reached. Platforms that need neither (offscreen, minimal, vnc, ...) pass
// unchecked.
GraphicalSession CheckGraphicalSession(int argc, const char* const argv[],
                                       const SessionProbe& probe);

}  // namespace zirkulon
