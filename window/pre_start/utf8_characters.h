#pragma once

#include <optional>
#include <string>

#include "window/pre_start/qt_options.h"

namespace zirkulon {

// A locale variable and the value to give it.
struct LocaleSetting {
  std::string variable;
  std::string value;
};

// Qt wants UTF-8 characters, and where the locale's are the C locale's ASCII it switches to
// C.UTF-8 itself, saying so in four English lines at every start. A login that chose the C locale,
// or none (no LANG, as on a new Debian 13 after su -), is given C.UTF-8's characters here instead,
// before Qt starts: LC_CTYPE, which Qt's number and language settings do not read, or LC_ALL=C
// made C.UTF-8, whose numbers and messages are the C locale's. Every other locale is the login's
// own choice and is left to Qt. Empty variables count as unset, as the C library counts them.
std::optional<LocaleSetting> Utf8CharacterSetting(const EnvironmentLookup& variable);

// Sets the variable of Utf8CharacterSetting in this process's environment, where it names one.
void ChooseUtf8Characters();

}  // namespace zirkulon
