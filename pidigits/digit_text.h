#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zirkulon {

// Named after the count of places the build computes into it; ZIRKULON_DIGIT_FILE_NAME comes from
// the build.
inline constexpr std::string_view kDigitFileName = ZIRKULON_DIGIT_FILE_NAME;

// The digit text as read from the digit file: «3.» followed by the decimal places of π.
// Exactly one of the two members is non-empty.
struct DigitTextLoad {
  std::string digit_text;
  std::string error;  // German, names the path(s) tried, for the window to show
};

// One item of sequential text input: leading spaces skipped, ended by the first comma, the end of
// the line (LF or CR LF) or the end of the content.
std::string ReadTextItem(std::string_view content);

// Whether an item has the form of the digit text: «3.», then at least one decimal place, and
// nothing but decimal digits.
bool IsDigitText(std::string_view item);

// Reads the digit file from the folder of the running program's executable, or else from the
// installed data folder ../share/zirkulon/ beside it. Only a file that is not there at all sends
// the search on to the data folder; one that is there but cannot be read, or whose first item is
// not a digit text, is an error naming its path.
DigitTextLoad LoadDigitText(const std::filesystem::path& program_folder);

}  // namespace zirkulon
