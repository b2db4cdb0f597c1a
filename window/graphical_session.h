#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zirkulon {

// What the check below reads of the process and the system; tests give it their own.
struct SessionProbe {
  // An environment variable's value, nullptr when it is not set.
  std::function<const char*(const char* name)> variable;
  // Whether a file (a Wayland socket) exists.
  std::function<bool(const std::string& path)> exists;
  // Whether the X server of this display name can be reached and accepts a connection.
  std::function<bool(const std::string& display)> x_server_reachable;
};

// The probe of the running program: its environment, its file system, a test connection to the
// X server.
SessionProbe SystemSessionProbe();

// Whether the window platform that Qt will choose finds a display, decided before QApplication
// exists: without one Qt aborts with an English message. Qt's platform is the one named by
// -platform (or --platform) on the command line, else by QT_QPA_PLATFORM (a list tried in order,
// ";" between the names), else Wayland or X11, whichever has a session. X11 needs an X server
// that can be reached, at -display or DISPLAY; Wayland needs WAYLAND_DISPLAY (or WAYLAND_SOCKET,
// or its default socket). Platforms that need neither (offscreen, minimal, vnc, ...) pass
// unchecked. Returns nothing when the window can open, else the German message for standard
// error: what is missing and how to start the program.
std::optional<std::string> MissingGraphicalSession(int argc, const char* const argv[],
                                                   const SessionProbe& probe);

}  // namespace zirkulon
