#include "window/pre_start/utf8_characters.h"

#include <cstdlib>
#include <string_view>

namespace zirkulon {
namespace {

constexpr std::string_view kUtf8CLocale = "C.UTF-8";

bool IsCLocale(std::string_view name) {
  return name == "C" || name == "POSIX";
}

// The variable's value, empty when it is not set.
std::string_view ValueOf(const EnvironmentLookup& variable, const char* name) {
  const char* value = variable(name);
  return value ? value : "";
}

}  // namespace

std::optional<LocaleSetting> Utf8CharacterSetting(const EnvironmentLookup& variable) {
  const std::string_view all = ValueOf(variable, "LC_ALL");
  if (!all.empty()) {
    if (!IsCLocale(all)) return std::nullopt;
    return LocaleSetting{"LC_ALL", std::string(kUtf8CLocale)};
  }
  std::string_view characters = ValueOf(variable, "LC_CTYPE");
  if (characters.empty()) characters = ValueOf(variable, "LANG");
  if (!characters.empty() && !IsCLocale(characters)) return std::nullopt;
  return LocaleSetting{"LC_CTYPE", std::string(kUtf8CLocale)};
}

void ChooseUtf8Characters() {
  const std::optional<LocaleSetting> setting = Utf8CharacterSetting(std::getenv);
  if (setting) setenv(setting->variable.c_str(), setting->value.c_str(), 1);
}

}  // namespace zirkulon
