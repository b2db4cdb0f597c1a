// Qt's options read before QApplication exists, by Qt's rules: which platforms it will try,
// which X server it will ask, and what it leaves on the command line for the program.
#include "window/pre_start/qt_options.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/pre_start/fake_process.h"

namespace zirkulon::test {
namespace {

struct OptionsCase {
  std::string what;
  std::vector<std::string> arguments;  // after the program name
  std::map<std::string, std::string> environment;
  std::string platform;
  std::vector<std::string> left;  // for the program, after its name
  std::optional<std::string> x_display = std::nullopt;
  std::string plugin_folder = "";
};

QtOptions Read(const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment) {
  const std::vector<const char*> argv = ProgramArgv(arguments);
  return ReadQtOptions(static_cast<int>(argv.size()), argv.data(), LookupIn(environment));
}

TEST(QtOptions, ReadAsQtReadsThem) {
  const std::map<std::string, std::string> wayland_session = {{"WAYLAND_DISPLAY", "wayland-0"}};
  const OptionsCase cases[] = {
      {"nothing: X11", {}, {}, "xcb", {}},
      {"a Wayland display first", {}, wayland_session, "wayland;xcb", {}},
      {"an empty WAYLAND_DISPLAY is set", {}, {{"WAYLAND_DISPLAY", ""}}, "wayland;xcb", {}},
      {"a Wayland session", {}, {{"XDG_SESSION_TYPE", "wayland"}}, "wayland;xcb", {}},
      {"an X11 session", {}, {{"XDG_SESSION_TYPE", "x11"}}, "xcb", {}},
      {"QT_QPA_PLATFORM", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, "offscreen", {}},
      {"an empty QT_QPA_PLATFORM is no choice", {}, {{"QT_QPA_PLATFORM", ""}}, "xcb", {}},
      {"-platform before QT_QPA_PLATFORM",
       {"-platform", "minimal"},
       {{"QT_QPA_PLATFORM", "offscreen"}},
       "minimal",
       {}},
      {"--platform", {"--platform", "offscreen"}, {}, "offscreen", {}},
      {"the last -platform counts",
       {"-platform", "vnc", "-platform", "minimal"},
       {},
       "minimal",
       {}},
      {"-platform=... is not Qt's", {"-platform=offscreen"}, {}, "xcb", {"-platform=offscreen"}},
      {"a last -platform is taken out all the same", {"-platform"}, {}, "xcb", {}},
      {"-display names the X server", {"-display", ":5"}, {}, "xcb", {}, ":5"},
      {"--display", {"--display", ":5"}, {}, "xcb", {}, ":5"},
      {"-display where X11 is not tried",
       {"-platform", "offscreen", "-display", ":5"},
       {},
       "offscreen",
       {"-display", ":5"}},
      {"-display without a value stays", {"-display"}, {}, "xcb", {"-display"}},
      {"-geometry while X11 comes first", {"-geometry", "10x10"}, {}, "xcb", {}},
      {"-geometry while Wayland comes first",
       {"-geometry", "10x10"},
       wayland_session,
       "wayland;xcb",
       {"-geometry", "10x10"}},
      {"-geometry after -platform xcb",
       {"-platform", "xcb", "-geometry", "10x10"},
       wayland_session,
       "xcb",
       {}},
      {"-style with a value, after = or not",
       {"-style", "fusion", "--style=fusion", "-stylesheet=a.qss", "-stylesheet", "a.qss"},
       {},
       "xcb",
       {}},
      {"a last -style stays", {"-style"}, {}, "xcb", {"-style"}},
      {"options without a value",
       {"-reverse", "-widgetcount", "-testability", "-nograb", "-qdebug"},
       {},
       "xcb",
       {}},
      {"the platform's turn comes first",
       {"-style", "-platform", "offscreen"},
       {},
       "offscreen",
       {"-style"}},
      {"the QML debugger", {"-qmljsdebugger=port:1234", "-session", "abc"}, {}, "xcb", {}},
      {"the program's own arguments stay",
       {"rechne.txt", "--frob", "-", "--", "-h"},
       {},
       "xcb",
       {"rechne.txt", "--frob", "-", "--", "-h"}},
      {"QT_QPA_PLATFORM_PLUGIN_PATH",
       {},
       {{"QT_QPA_PLATFORM_PLUGIN_PATH", "/opt/qt"}},
       "xcb",
       {},
       std::nullopt,
       "/opt/qt"},
      {"-platformpluginpath before QT_QPA_PLATFORM_PLUGIN_PATH",
       {"-platformpluginpath", "/plugins"},
       {{"QT_QPA_PLATFORM_PLUGIN_PATH", "/opt/qt"}},
       "xcb",
       {},
       std::nullopt,
       "/plugins"},
  };
  for (const OptionsCase& c : cases) {
    const QtOptions options = Read(c.arguments, c.environment);
    EXPECT_EQ(options.platform, c.platform) << c.what;
    std::vector<std::string> left = {"zirkulon"};
    left.insert(left.end(), c.left.begin(), c.left.end());
    EXPECT_EQ(options.program_arguments, left) << c.what;
    EXPECT_EQ(options.x_display, c.x_display) << c.what;
    EXPECT_EQ(options.platform_plugin_folder, c.plugin_folder) << c.what;
  }
}

TEST(QtOptions, TellsWhetherThePlatformWasChosen) {
  EXPECT_FALSE(Read({}, {{"WAYLAND_DISPLAY", "wayland-0"}}).platform_chosen);
  EXPECT_TRUE(Read({}, {{"QT_QPA_PLATFORM", "xcb"}}).platform_chosen);
  EXPECT_TRUE(Read({"-platform", "xcb"}, {}).platform_chosen);
}

// The options whose "=" form the program can tell the user to write apart.
TEST(QtOptions, KnowsWhichTakeTheirValueFromTheNextArgumentOnly) {
  for (const char* name : {"platform", "platformpluginpath", "display", "geometry", "session"}) {
    EXPECT_TRUE(TakesValueFromNextArgumentOnly(name)) << name;
  }
  // -style= is Qt's; -reverse takes no value; -frob is not Qt's.
  for (const char* name : {"style", "stylesheet", "qmljsdebugger", "reverse", "frob", "plat"}) {
    EXPECT_FALSE(TakesValueFromNextArgumentOnly(name)) << name;
  }
}

TEST(QtOptions, PlatformNamesLeaveTheirArgumentsOut) {
  EXPECT_EQ(PlatformNames("wayland-egl:foo=1;xcb;vnc:size=800x600"),
            (std::vector<std::string>{"wayland-egl", "xcb", "vnc"}));
}

}  // namespace
}  // namespace zirkulon::test
