// The check for a display before Qt starts: which platform Qt will choose, and whether that
// platform finds its display.
#include "window/graphical_session.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zirkulon::test {
namespace {

struct SessionCase {
  std::string what;
  std::vector<std::string> arguments;  // after the program name
  std::map<std::string, std::string> environment;
  std::set<std::string> reachable_x_servers;
  std::set<std::string> files;
  std::optional<std::string> reason;  // the refusal's reason, or none when the window may open
};

std::optional<std::string> Check(const SessionCase& c, std::vector<std::string>* x_servers_asked) {
  std::vector<const char*> argv = {"zirkulon"};
  for (const std::string& argument : c.arguments) argv.push_back(argument.c_str());
  const SessionProbe probe{
      [&](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
      },
      [&](const std::string& path) { return c.files.contains(path); },
      [&](const std::string& display) {
        x_servers_asked->push_back(display);
        return c.reachable_x_servers.contains(display);
      },
  };
  return MissingGraphicalSession(static_cast<int>(argv.size()), argv.data(), probe);
}

const std::string kNeither = "Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt";
const std::string kNoDisplay = "DISPLAY ist nicht gesetzt";
const std::string kNoWayland = "WAYLAND_DISPLAY ist nicht gesetzt";

TEST(GraphicalSession, FollowsThePlatformQtWillChoose) {
  const std::string runtime = "/run/user/1000";
  const SessionCase cases[] = {
      {"nothing set", {}, {}, {}, {}, kNeither},
      {"an X server", {}, {{"DISPLAY", ":0"}}, {":0"}, {}, std::nullopt},
      {"an X server out of reach",
       {},
       {{"DISPLAY", ":0"}},
       {},
       {},
       "Der X-Server „:0“ ist nicht zu erreichen, und WAYLAND_DISPLAY ist nicht gesetzt"},
      {"a Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, {}, std::nullopt},
      {"a Wayland socket handed over", {}, {{"WAYLAND_SOCKET", "3"}}, {}, {}, std::nullopt},
      {"Wayland's default socket",
       {},
       {{"XDG_RUNTIME_DIR", runtime}},
       {},
       {runtime + "/wayland-0"},
       std::nullopt},
      {"a runtime folder without a socket", {}, {{"XDG_RUNTIME_DIR", runtime}}, {}, {}, kNeither},
      {"an empty QT_QPA_PLATFORM is no choice", {}, {{"QT_QPA_PLATFORM", ""}}, {}, {}, kNeither},
      {"offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}, std::nullopt},
      {"minimal", {}, {{"QT_QPA_PLATFORM", "minimal"}}, {}, {}, std::nullopt},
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
      {"a list falls back to offscreen",
       {},
       {{"QT_QPA_PLATFORM", "xcb;offscreen"}},
       {},
       {},
       std::nullopt},
      {"-platform before QT_QPA_PLATFORM",
       {"-platform", "offscreen"},
       {{"QT_QPA_PLATFORM", "xcb"}},
       {},
       {},
       std::nullopt},
      {"--platform before QT_QPA_PLATFORM",
       {"--platform", "xcb"},
       {{"QT_QPA_PLATFORM", "offscreen"}},
       {},
       {},
       kNoDisplay},
      {"the last -platform counts",
       {"-platform", "xcb", "-platform", "minimal"},
       {},
       {},
       {},
       std::nullopt},
      // Qt reads -platform only with its value in the next argument.
      {"-platform=offscreen is not Qt's", {"-platform=offscreen"}, {}, {}, {}, kNeither},
      {"-platform without a value", {"-style", "fusion", "-platform"}, {}, {}, {}, kNeither},
      {"-display names the X server", {"-display", ":5"}, {}, {":5"}, {}, std::nullopt},
      {"-display before DISPLAY",
       {"-platform", "xcb", "--display", ":5"},
       {{"DISPLAY", ":0"}},
       {":0"},
       {},
       "Der X-Server „:5“ ist nicht zu erreichen"},
  };
  for (const SessionCase& c : cases) {
    std::vector<std::string> x_servers_asked;
    const std::optional<std::string> message = Check(c, &x_servers_asked);
    if (!c.reason) {
      EXPECT_EQ(message, std::nullopt) << c.what;
      continue;
    }
    ASSERT_TRUE(message.has_value()) << c.what;
    EXPECT_EQ(message->substr(0, message->find('\n')),
              "zirkulon: Keine grafische Sitzung gefunden: " + *c.reason + ".")
        << c.what;
  }
}

TEST(GraphicalSession, AsksTheXServerOnlyWhenNothingElseWillDo) {
  const SessionCase c = {"both", {}, {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                         {},     {}, std::nullopt};
  std::vector<std::string> x_servers_asked;
  EXPECT_EQ(Check(c, &x_servers_asked), std::nullopt);
  EXPECT_TRUE(x_servers_asked.empty());
}

}  // namespace
}  // namespace zirkulon::test
