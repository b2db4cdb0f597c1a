#pragma once

#include <string>
#include <string_view>

namespace zirkulon::test {

// Texts in the test tables are written with ","; this gives them with the separator under test.
inline std::string WithSeparator(std::string_view text, char sep) {
  std::string result(text);
  for (char& c : result) {
    if (c == ',') c = sep;
  }
  return result;
}

}  // namespace zirkulon::test
