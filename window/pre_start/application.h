#pragma once

#include <QApplication>
#include <memory>

namespace zirkulon {

// The program's QApplication, made only where its window can open: otherwise the German message
// of the display check goes to standard error and nothing is made. argc must outlive the
// application, as QApplication asks.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]);

}  // namespace zirkulon
