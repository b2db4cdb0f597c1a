// The program's start-up as in window/main.cpp, ending after the window's first paint.
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "bench/window/quit_after_first_paint.h"
#include "tools/built_digit_text.h"
#include "window/german_qt_texts.h"
#include "window/graphical_session.h"
#include "window/start_up.h"

int main(int argc, char* argv[]) {
  zirkulon::GraphicalSession session =
      zirkulon::CheckGraphicalSession(argc, argv, zirkulon::SystemSessionProbe());
  if (session.missing) {
    std::fputs(session.missing->c_str(), stderr);
    return 1;
  }
  QApplication app(argc, argv);
  session.x_connection.reset();
  zirkulon::InstallGermanQtTexts(app);
  std::unique_ptr<zirkulon::Form1> form = zirkulon::StartUp(zirkulon::BuiltProgramFolder());
  if (!form) return 1;
  QuitAfterFirstPaint quit;
  form->installEventFilter(&quit);
  form->show();
  return app.exec();
}
