#pragma once

#include <filesystem>
#include <memory>

#include "form1.h"

namespace zirkulon {

// Reads the digit text from programFolder and builds the window, not yet shown. When the digit
// file cannot be read, shows the reason in a warning box and returns nullptr: the program then
// ends without a window.
std::unique_ptr<Form1> StartUp(const std::filesystem::path& programFolder);

}  // namespace zirkulon
