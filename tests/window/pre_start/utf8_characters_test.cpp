// The characters the program gives itself before Qt starts: C.UTF-8's where the login chose the C
// locale or none, and nothing else changed.
#include "window/pre_start/utf8_characters.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/window/pre_start/fake_process.h"

namespace zirkulon::test {
namespace {

struct LocaleCase {
  std::string what;
  std::map<std::string, std::string> environment;
  std::optional<std::string> variable;  // the one set to C.UTF-8, if any
};

TEST(Utf8Characters, OnlyTheCLocaleOrNoneIsGivenUtf8) {
  const LocaleCase cases[] = {
      {"no locale at all, as after su - on a new root", {}, "LC_CTYPE"},
      {"LANG empty", {{"LANG", ""}}, "LC_CTYPE"},
      {"LANG=C", {{"LANG", "C"}}, "LC_CTYPE"},
      {"LANG=POSIX", {{"LANG", "POSIX"}}, "LC_CTYPE"},
      {"only the numbers German", {{"LC_NUMERIC", "de_DE.UTF-8"}}, "LC_CTYPE"},
      {"LC_CTYPE=C over a UTF-8 LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_CTYPE", "C"}}, "LC_CTYPE"},
      {"LC_ALL=C", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "LC_ALL"},
      {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}}, std::nullopt},
      {"a German login", {{"LANG", "de_DE.UTF-8"}}, std::nullopt},
      {"a login's own other character set", {{"LANG", "de_DE.ISO-8859-1"}}, std::nullopt},
      {"LC_CTYPE UTF-8 over LANG=C", {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}, std::nullopt},
      {"LC_ALL of another locale", {{"LC_ALL", "de_DE.UTF-8"}}, std::nullopt},
      {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, std::nullopt},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<LocaleSetting> setting = Utf8CharacterSetting(LookupIn(c.environment));
    ASSERT_EQ(setting.has_value(), c.variable.has_value());
    if (!setting) continue;
    EXPECT_EQ(setting->variable, *c.variable);
    EXPECT_EQ(setting->value, "C.UTF-8");
  }
}

}  // namespace
}  // namespace zirkulon::test
