#pragma once

#include <filesystem>
#include <iostream>
#include <memory>

#include "window/form/form1.h"

namespace zirkulon {

// Whether the Qt platform puts windows where a person can see them: "offscreen" and "minimal"
// draw into memory only, and a warning box there would wait for a click that never comes.
bool CanShowWindows();

// Reads the digit text from program_folder and builds the window, not yet shown. When the digit
// file cannot be read, writes the reason to errors, also shows it in a warning box when show_box,
// and returns nullptr: the program then ends without a window.
std::unique_ptr<Form1> StartUp(const std::filesystem::path& program_folder,
                               std::ostream& errors = std::cerr, bool show_box = CanShowWindows());

}  // namespace zirkulon
