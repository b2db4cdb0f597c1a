#include <QApplication>
#include <cstdlib>

#include "window/form/german_qt_texts.h"
#include "window/form/start_up.h"
#include "window/pre_start/application.h"
#include "window/pre_start/command_line.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> exit_code = zirkulon::AnswerCommandLine(argc, argv))
    return *exit_code;
  const std::unique_ptr<QApplication> app = zirkulon::OpenApplication(argc, argv);
  if (!app) return EXIT_FAILURE;
  zirkulon::InstallGermanQtTexts(*app);
  std::unique_ptr<zirkulon::Form1> form =
      zirkulon::StartUp(QCoreApplication::applicationDirPath().toStdString());
  if (!form) return EXIT_FAILURE;
  form->show();
  return app->exec();
}
