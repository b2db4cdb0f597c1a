// The check for a display before Qt starts: which platforms Qt will try, whether one of them
// finds its display and its plugin, and the connection to the X server held while Qt connects.
#include "window/graphical_session.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/window/fake_process.h"
#include "window/platform_plugins.h"

namespace zirkulon::test {
namespace {

struct SessionCase {
  std::string what;
  std::vector<std::string> arguments;  // after the program name
  std::map<std::string, std::string> environment;
  std::set<std::string> reachable_x_servers;
  std::set<std::string> sockets;
  // The message's first line, or none when the window may open.
  std::optional<std::string> refusal;
  std::set<std::string> missing_plugins = {};
};

// A fake system: what it was asked, and how many connections to X servers are open.
struct FakeSystem {
  std::vector<std::string> x_servers_asked;
  std::vector<std::string> plugin_folders_searched;
  int open_x_connections = 0;

  GraphicalSession Check(const SessionCase& c) {
    const std::vector<const char*> argv = ProgramArgv(c.arguments);
    const SessionProbe probe{
        LookupIn(c.environment),
        [&](const std::string& path) { return c.sockets.contains(path); },
        [&](const std::string& platform, const std::string& extra_folder) {
          plugin_folders_searched.push_back(extra_folder);
          return !c.missing_plugins.contains(platform);
        },
        [&](const std::string& display) -> std::shared_ptr<void> {
          x_servers_asked.push_back(display);
          if (!c.reachable_x_servers.contains(display)) return nullptr;
          ++open_x_connections;
          return {this,
                  [](void* system) { --static_cast<FakeSystem*>(system)->open_x_connections; }};
        },
    };
    return CheckGraphicalSession(static_cast<int>(argv.size()), argv.data(), probe);
  }
};

std::string NoSession(const std::string& reason) {
  return "zirkulon: Keine grafische Sitzung gefunden: " + reason + ".";
}

std::string NoPlugin(const std::string& reason) {
  return "zirkulon: Das Fenster kann nicht geöffnet werden: " + reason + ".";
}

const std::string kNeither = NoSession("Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
const std::string kNoDisplay = NoSession("DISPLAY ist nicht gesetzt");
const std::string kNoWayland = NoSession("WAYLAND_DISPLAY ist nicht gesetzt");
const std::string kRuntime = "/run/user/1000";
const std::map<std::string, std::string> kWaylandSession = {{"WAYLAND_DISPLAY", "wayland-0"},
                                                            {"XDG_RUNTIME_DIR", kRuntime}};
const std::set<std::string> kWaylandSocket = {kRuntime + "/wayland-0"};

TEST(GraphicalSession, FollowsThePlatformsQtWillTry) {
  const SessionCase cases[] = {
      {"nothing set", {}, {}, {}, {}, kNeither},
      {"an X server", {}, {{"DISPLAY", ":0"}}, {":0"}, {}, std::nullopt},
      {"an X server out of reach",
       {},
       {{"DISPLAY", ":0"}},
       {},
       {},
       NoSession(
           "Der X-Server „:0“ ist nicht zu erreichen, und WAYLAND_DISPLAY ist nicht gesetzt")},
      {"a Wayland session", {}, kWaylandSession, {}, kWaylandSocket, std::nullopt},
      {"a Wayland socket handed over",
       {},
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_SOCKET", "3"}},
       {},
       {},
       std::nullopt},
      {"a Wayland socket by its path",
       {},
       {{"WAYLAND_DISPLAY", "/tmp/compositor"}},
       {},
       {"/tmp/compositor"},
       std::nullopt},
      {"Wayland's default socket in a Wayland session",
       {},
       {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", kRuntime}},
       {},
       kWaylandSocket,
       std::nullopt},
      // Qt tries Wayland by itself only in a Wayland session.
      {"Wayland's default socket outside a Wayland session",
       {},
       {{"XDG_RUNTIME_DIR", kRuntime}},
       {},
       kWaylandSocket,
       kNeither},
      {"WAYLAND_DISPLAY names no socket",
       {},
       {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRuntime}},
       {},
       kWaylandSocket,
       NoSession("Die Wayland-Sitzung „wayland-1“ ist nicht zu erreichen, und DISPLAY ist nicht "
                 "gesetzt")},
      {"WAYLAND_DISPLAY without a runtime folder",
       {},
       {{"WAYLAND_DISPLAY", "wayland-0"}},
       {},
       kWaylandSocket,
       NoSession("Die Wayland-Sitzung „wayland-0“ ist nicht zu erreichen, und DISPLAY ist nicht "
                 "gesetzt")},
      {"offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}, std::nullopt},
      {"vnc with arguments", {}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, {}, {}, std::nullopt},
      {"X11 chosen, only Wayland there",
       {},
       {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       {},
       {},
       kNoDisplay},
      {"Wayland chosen, only X11 there",
       {},
       {{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":0"}},
       {":0"},
       {},
       kNoWayland},
      {"a list falls back to X11",
       {},
       {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
       {":0"},
       {},
       std::nullopt},
      {"a list of neither", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, {}, kNeither},
      {"a list falls back to offscreen",
       {},
       {{"QT_QPA_PLATFORM", "xcb;offscreen"}},
       {},
       {},
       std::nullopt},
      {"-platform before QT_QPA_PLATFORM",
       {"-platform", "xcb"},
       {{"QT_QPA_PLATFORM", "offscreen"}},
       {},
       {},
       kNoDisplay},
      {"-platform=offscreen is not Qt's", {"-platform=offscreen"}, {}, {}, {}, kNeither},
      {"-display before DISPLAY",
       {"-platform", "xcb", "--display", ":5"},
       {{"DISPLAY", ":0"}},
       {":0"},
       {},
       NoSession("Der X-Server „:5“ ist nicht zu erreichen")},
      // Without Qt's Wayland platform, Qt goes on to X11 (XWayland in a Wayland session).
      {"no Wayland plugin, an X server",
       {},
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", kRuntime}, {"DISPLAY", ":0"}},
       {":0"},
       kWaylandSocket,
       std::nullopt,
       {"wayland"}},
      {"no Wayland plugin, no X server",
       {},
       kWaylandSession,
       {},
       kWaylandSocket,
       NoPlugin("Für die Wayland-Sitzung „wayland-0“ fehlt Qts Wayland-Plattform aus dem Paket "
                "„qt6-wayland“, und DISPLAY ist nicht gesetzt"),
       {"wayland"}},
      {"no wayland-egl plugin",
       {},
       {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_SOCKET", "3"}},
       {},
       {},
       NoPlugin("Für die Wayland-Sitzung fehlt Qts Wayland-Plattform aus dem Paket „qt6-wayland“"),
       {"wayland-egl"}},
      {"no X11 plugin",
       {},
       {{"DISPLAY", ":0"}},
       {":0"},
       {},
       NoPlugin("Für den X-Server „:0“ fehlt Qts X11-Plattform aus dem Paket „qt6-qpa-plugins“, "
                "und WAYLAND_DISPLAY ist nicht gesetzt"),
       {"xcb"}},
  };
  for (const SessionCase& c : cases) {
    FakeSystem system;
    const GraphicalSession session = system.Check(c);
    if (!c.refusal) {
      EXPECT_EQ(session.missing, std::nullopt) << c.what;
      continue;
    }
    ASSERT_TRUE(session.missing.has_value()) << c.what;
    EXPECT_EQ(session.missing->substr(0, session.missing->find('\n')), *c.refusal) << c.what;
  }
}

TEST(GraphicalSession, NamesThePackagesToInstall) {
  FakeSystem system;
  const SessionCase neither = {
      "neither plugin",
      {},
      {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_SOCKET", "3"}, {"DISPLAY", ":0"}},
      {":0"},
      {},
      NoPlugin("Für die Wayland-Sitzung fehlt Qts Wayland-Plattform aus dem Paket „qt6-wayland“, "
               "und für den X-Server „:0“ fehlt Qts X11-Plattform aus dem Paket "
               "„qt6-qpa-plugins“"),
      {"wayland", "xcb"}};
  const std::optional<std::string> missing = system.Check(neither).missing;
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->substr(0, missing->find('\n')), *neither.refusal);
  EXPECT_EQ(missing->substr(missing->find('\n') + 1),
            "Installieren Sie die Pakete „qt6-wayland“ und „qt6-qpa-plugins“: sudo apt install "
            "qt6-wayland qt6-qpa-plugins\n");
}

TEST(GraphicalSession, HoldsItsXConnectionUntilReleased) {
  FakeSystem system;
  GraphicalSession session = system.Check({"an X server", {}, {{"DISPLAY", ":0"}}, {":0"}, {}, {}});
  EXPECT_EQ(session.missing, std::nullopt);
  EXPECT_EQ(system.open_x_connections, 1);
  session.x_connection.reset();
  EXPECT_EQ(system.open_x_connections, 0);
}

TEST(GraphicalSession, AsksTheXServerOnlyWhenWaylandWillNotDo) {
  FakeSystem system;
  std::map<std::string, std::string> both = kWaylandSession;
  both["DISPLAY"] = ":0";
  const GraphicalSession session = system.Check({"both", {}, both, {":0"}, kWaylandSocket, {}});
  EXPECT_EQ(session.missing, std::nullopt);
  EXPECT_TRUE(system.x_servers_asked.empty());
  EXPECT_EQ(session.x_connection, nullptr);
}

TEST(GraphicalSession, LooksForPluginsWhereQtIsToldTo) {
  FakeSystem system;
  system.Check({"a plugin folder",
                {"-platformpluginpath", "/plugins"},
                {{"DISPLAY", ":0"}},
                {":0"},
                {},
                {}});
  EXPECT_EQ(system.plugin_folders_searched, std::vector<std::string>{"/plugins"});
}

// The plugins of the Qt this program runs with: the build needs its X11 and offscreen ones.
TEST(PlatformPlugins, FindsQtsOwnByTheirKeys) {
  EXPECT_TRUE(QtPlatformPluginInstalled("xcb", ""));
  EXPECT_TRUE(QtPlatformPluginInstalled("OFFSCREEN", ""));
  EXPECT_FALSE(QtPlatformPluginInstalled("no-such-platform", ""));
  EXPECT_FALSE(QtPlatformPluginInstalled("no-such-platform", "/nonexistent"));
}

}  // namespace
}  // namespace zirkulon::test
