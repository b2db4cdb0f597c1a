#include <QApplication>
#include <cstdlib>

#include "window/application.h"
#include "window/command_line.h"
#include "window/start_up.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> exit_code = zirkulon::AnswerCommandLine(argc, argv))
    return *exit_code;
  const std::unique_ptr<QApplication> app = zirkulon::OpenApplication(argc, argv);
  if (!app) return EXIT_FAILURE;
  std::unique_ptr<zirkulon::Form1> form =
      zirkulon::StartUp(QCoreApplication::applicationDirPath().toStdString());
  if (!form) return EXIT_FAILURE;
  form->show();
  return app->exec();
}
