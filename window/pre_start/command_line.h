#pragma once

#include <optional>

namespace zirkulon {

// Answers --help and --version, and refuses what the program does not understand, before any
// window exists: a terminal or a script gets its answer without a display. Qt's own options
// (-platform, -style, ...) are left for QApplication. Returns the exit code when the program
// ends here (0 after an answer, 2 after a wrong command line), nothing when the window opens.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace zirkulon
