#pragma once

#include <map>
#include <string>
#include <vector>

#include "window/pre_start/qt_options.h"

// A program's command line and environment as the checks before QApplication read them, made up
// by the tests.
namespace zirkulon::test {

// argv for these arguments after the program's name; the strings must outlive it.
inline std::vector<const char*> ProgramArgv(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"zirkulon"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return argv;
}

// The variables of this map and no others; the map must outlive the lookup.
inline EnvironmentLookup LookupIn(const std::map<std::string, std::string>& environment) {
  return [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
}

}  // namespace zirkulon::test
