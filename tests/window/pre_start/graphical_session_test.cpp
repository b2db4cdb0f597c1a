// The check for a display before Qt starts: which platforms Qt will try, whether one of them
// finds its display and its plugin, the platform Qt is started on, and the connection to the X
// server held while Qt connects.
#include "window/pre_start/graphical_session.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/window/pre_start/fake_process.h"
#include "window/pre_start/platform_plugins.h"

namespace zirkulon::test {
namespace {

struct SessionCase {
  std::string what;
  std::vector<std::string> arguments;  // after the program name
  std::map<std::string, std::string> environment;
  std::set<std::string> reachable_x_servers;
  bool compositor_answers;  // at the socket the environment names
  // The message's first line, or none when the window may open.
  std::optional<std::string> refusal;
  std::set<std::string> missing_plugins = {};
};

// A fake system: what it was asked, and how many connections to X servers are open.
struct FakeSystem {
  int compositor_asked = 0;
  std::vector<std::string> x_servers_asked;
  std::vector<std::string> plugin_folders_searched;
  int open_x_connections = 0;

  GraphicalSession Check(const SessionCase& c) {
    const std::vector<const char*> argv = ProgramArgv(c.arguments);
    const SessionProbe probe{
        LookupIn(c.environment),
        [&] {
          ++compositor_asked;
          return c.compositor_answers;
        },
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
constexpr bool kCompositor = true;
constexpr bool kNoCompositor = false;

TEST(GraphicalSession, FollowsThePlatformsQtWillTry) {
  const SessionCase cases[] = {
      {"nothing set", {}, {}, {}, kNoCompositor, kNeither},
      {"an X server", {}, {{"DISPLAY", ":0"}}, {":0"}, kNoCompositor, std::nullopt},
      {"an X server out of reach",
       {},
       {{"DISPLAY", ":0"}},
       {},
       kNoCompositor,
       NoSession(
           "Der X-Server „:0“ ist nicht zu erreichen, und WAYLAND_DISPLAY ist nicht gesetzt")},
      {"a Wayland session", {}, kWaylandSession, {}, kCompositor, std::nullopt},
      {"a Wayland socket handed over",
       {},
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_SOCKET", "3"}},
       {},
       kNoCompositor,
       std::nullopt},
      {"a Wayland session without WAYLAND_DISPLAY",
       {},
       {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", kRuntime}},
       {},
       kCompositor,
       std::nullopt},
      // Qt tries Wayland by itself only in a Wayland session.
      {"a compositor outside a Wayland session",
       {},
       {{"XDG_RUNTIME_DIR", kRuntime}},
       {},
       kCompositor,
       kNeither},
      {"WAYLAND_DISPLAY out of reach",
       {},
       {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRuntime}},
       {},
       kNoCompositor,
       NoSession("Die Wayland-Sitzung „wayland-1“ ist nicht zu erreichen, und DISPLAY ist nicht "
                 "gesetzt")},
      {"offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, kNoCompositor, std::nullopt},
      {"vnc with arguments",
       {},
       {{"QT_QPA_PLATFORM", "vnc:size=800x600"}},
       {},
       kNoCompositor,
       std::nullopt},
      {"X11 chosen, only Wayland there",
       {},
       {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       {},
       kCompositor,
       kNoDisplay},
      {"Wayland chosen, only X11 there",
       {},
       {{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":0"}},
       {":0"},
       kNoCompositor,
       kNoWayland},
      {"a list falls back to X11",
       {},
       {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
       {":0"},
       kNoCompositor,
       std::nullopt},
      {"a list of neither", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, kNoCompositor, kNeither},
      {"a list falls back to offscreen",
       {},
       {{"QT_QPA_PLATFORM", "xcb;offscreen"}},
       {},
       kNoCompositor,
       std::nullopt},
      {"-platform before QT_QPA_PLATFORM",
       {"-platform", "xcb"},
       {{"QT_QPA_PLATFORM", "offscreen"}},
       {},
       kNoCompositor,
       kNoDisplay},
      {"-platform=offscreen is not Qt's", {"-platform=offscreen"}, {}, {}, kNoCompositor, kNeither},
      {"-display before DISPLAY",
       {"-platform", "xcb", "--display", ":5"},
       {{"DISPLAY", ":0"}},
       {":0"},
       kNoCompositor,
       NoSession("Der X-Server „:5“ ist nicht zu erreichen")},
      // Without Qt's Wayland platform, Qt goes on to X11 (XWayland in a Wayland session).
      {"no Wayland plugin, an X server",
       {},
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", kRuntime}, {"DISPLAY", ":0"}},
       {":0"},
       kCompositor,
       std::nullopt,
       {"wayland"}},
      {"no Wayland plugin, no X server",
       {},
       kWaylandSession,
       {},
       kCompositor,
       NoPlugin("Für die Wayland-Sitzung „wayland-0“ fehlt Qts Wayland-Plattform aus dem Paket "
                "„qt6-wayland“, und DISPLAY ist nicht gesetzt"),
       {"wayland"}},
      {"no wayland-egl plugin",
       {},
       {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_SOCKET", "3"}},
       {},
       kNoCompositor,
       NoPlugin("Für die Wayland-Sitzung fehlt Qts Wayland-Plattform aus dem Paket „qt6-wayland“"),
       {"wayland-egl"}},
      {"no X11 plugin",
       {},
       {{"DISPLAY", ":0"}},
       {":0"},
       kNoCompositor,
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
      kNoCompositor,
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

// Where Qt's own list would try Wayland first and fail, saying so in English, Qt is started on
// X11 (XWayland) at once; a list the user chose is left to Qt.
TEST(GraphicalSession, StartsQtOnX11WhereWaylandWouldNotStart) {
  std::map<std::string, std::string> with_x_server = kWaylandSession;
  with_x_server["DISPLAY"] = ":0";
  std::map<std::string, std::string> chosen = with_x_server;
  chosen["QT_QPA_PLATFORM"] = "wayland;xcb";
  const std::pair<SessionCase, std::optional<std::string>> cases[] = {
      {{"no Wayland plugin", {}, with_x_server, {":0"}, kCompositor, {}, {"wayland"}}, "xcb"},
      {{"the compositor out of reach", {}, with_x_server, {":0"}, kNoCompositor, {}}, "xcb"},
      {{"a Wayland session of no compositor",
        {},
        {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
        {":0"},
        kNoCompositor,
        {}},
       "xcb"},
      {{"Wayland will do", {}, with_x_server, {":0"}, kCompositor, {}}, std::nullopt},
      {{"X11 alone", {}, {{"DISPLAY", ":0"}}, {":0"}, kNoCompositor, {}}, std::nullopt},
      {{"the user's list", {}, chosen, {":0"}, kCompositor, {}, {"wayland"}}, std::nullopt},
      {{"the user's -platform",
        {"-platform", "wayland;xcb"},
        with_x_server,
        {":0"},
        kNoCompositor,
        {}},
       std::nullopt},
  };
  for (const auto& [c, platform] : cases) {
    FakeSystem system;
    const GraphicalSession session = system.Check(c);
    EXPECT_EQ(session.missing, std::nullopt) << c.what;
    EXPECT_EQ(session.platform, platform) << c.what;
  }
}

// Connecting would take the handed-over socket out of the environment, and Qt would find none.
TEST(GraphicalSession, LeavesAHandedOverWaylandSocketToQt) {
  FakeSystem system;
  const GraphicalSession session = system.Check(
      {"handed over", {}, {{"WAYLAND_SOCKET", "3"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, {}, {}});
  EXPECT_EQ(session.missing, std::nullopt);
  EXPECT_EQ(system.compositor_asked, 0);
}

TEST(GraphicalSession, HoldsItsXConnectionUntilReleased) {
  FakeSystem system;
  GraphicalSession session =
      system.Check({"an X server", {}, {{"DISPLAY", ":0"}}, {":0"}, kNoCompositor, {}});
  EXPECT_EQ(session.missing, std::nullopt);
  EXPECT_EQ(system.open_x_connections, 1);
  session.x_connection.reset();
  EXPECT_EQ(system.open_x_connections, 0);
}

TEST(GraphicalSession, AsksTheXServerOnlyWhenWaylandWillNotDo) {
  FakeSystem system;
  std::map<std::string, std::string> both = kWaylandSession;
  both["DISPLAY"] = ":0";
  const GraphicalSession session = system.Check({"both", {}, both, {":0"}, kCompositor, {}});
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
                kNoCompositor,
                {}});
  EXPECT_EQ(system.plugin_folders_searched, std::vector<std::string>{"/plugins"});
}

// The variables a Wayland client reads, as a case sets them, for as long as it lives; then as
// they were.
class WaylandEnvironment {
 public:
  explicit WaylandEnvironment(const std::map<std::string, std::string>& variables) {
    for (const char* name : kNames) {
      if (const char* value = std::getenv(name)) saved_[name] = value;
      unsetenv(name);
    }
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
  }
  ~WaylandEnvironment() {
    for (const char* name : kNames) {
      const auto saved = saved_.find(name);
      if (saved == saved_.end()) {
        unsetenv(name);
      } else {
        setenv(name, saved->second.c_str(), 1);
      }
    }
  }
  WaylandEnvironment(const WaylandEnvironment&) = delete;
  WaylandEnvironment& operator=(const WaylandEnvironment&) = delete;

 private:
  static constexpr const char* kNames[] = {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"};
  std::map<std::string, std::string> saved_;
};

// A socket that takes connections at its path, as a compositor's does, while it lives.
class ListeningSocket {
 public:
  explicit ListeningSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    listening_ = fd_ >= 0 &&
                 bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 listen(fd_, 4) == 0;
  }
  ~ListeningSocket() {
    if (fd_ >= 0) close(fd_);
  }
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;
  bool Listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

// The running program's probe finds the compositor where every Wayland client looks (libwayland:
// WAYLAND_DISPLAY, else "wayland-0"; a name in XDG_RUNTIME_DIR, a path where it says), and says
// nothing of its own when there is none.
TEST(SystemSessionProbe, ReachesTheWaylandCompositorWhereClientsLook) {
  char folder_template[] = "/tmp/zirkulon-wayland-XXXXXX";
  ASSERT_NE(mkdtemp(folder_template), nullptr);
  const std::string folder = folder_template;
  const std::filesystem::path other = std::filesystem::path(folder) / "other";
  std::filesystem::create_directory(other);
  const ListeningSocket named(folder + "/wayland-7");
  const ListeningSocket default_name(folder + "/wayland-0");
  const ListeningSocket by_path((other / "compositor").string());
  ASSERT_TRUE(named.Listening() && default_name.Listening() && by_path.Listening());

  const std::pair<std::map<std::string, std::string>, bool> cases[] = {
      {{{"WAYLAND_DISPLAY", "wayland-7"}, {"XDG_RUNTIME_DIR", folder}}, true},
      {{{"XDG_RUNTIME_DIR", folder}}, true},
      {{{"WAYLAND_DISPLAY", (other / "compositor").string()}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-8"}, {"XDG_RUNTIME_DIR", folder}}, false},
      {{{"WAYLAND_DISPLAY", "compositor"}, {"XDG_RUNTIME_DIR", folder}}, false},
      {{{"WAYLAND_DISPLAY", "wayland-7"}}, false},
  };
  const SessionProbe probe = SystemSessionProbe();
  for (const auto& [variables, reached] : cases) {
    const WaylandEnvironment environment(variables);
    testing::internal::CaptureStderr();
    const bool answered = probe.reach_wayland_compositor();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string what = variables.contains("WAYLAND_DISPLAY")
                                 ? "WAYLAND_DISPLAY=" + variables.at("WAYLAND_DISPLAY")
                                 : "no WAYLAND_DISPLAY";
    EXPECT_EQ(answered, reached) << what;
    EXPECT_EQ(said, "") << what;
  }
  std::filesystem::remove_all(folder);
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
