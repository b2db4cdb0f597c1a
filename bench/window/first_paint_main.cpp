// The program's start-up as in window/main.cpp, ending after the window's first paint.
#include <QApplication>
#include <filesystem>

#include "bench/window/quit_after_first_paint.h"
#include "tools/built_digit_text.h"
#include "window/form/german_qt_texts.h"
#include "window/form/start_up.h"
#include "window/pre_start/application.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = zirkulon::OpenApplication(argc, argv);
  if (!app) return 1;
  zirkulon::InstallGermanQtTexts(*app);
  std::unique_ptr<zirkulon::Form1> form = zirkulon::StartUp(zirkulon::BuiltProgramFolder());
  if (!form) return 1;
  QuitAfterFirstPaint quit;
  form->installEventFilter(&quit);
  form->show();
  return app->exec();
}
