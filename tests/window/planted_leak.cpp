// A leak of the program's own, planted beside the platform set-up of Qt whose allocations the
// sanitizer build excuses: LeakSanitizer must report this one, and only this one.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

// Not inlined, so that its name stands in the allocation's stack.
[[gnu::noinline]] void LeakOnPurpose() {
  std::fputs(std::strcpy(new char[77], "planted\n"), stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.show();
  QTimer::singleShot(500, &app, &QApplication::quit);
  const int code = app.exec();
  LeakOnPurpose();
  return code;
}
