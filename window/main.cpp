#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "window/command_line.h"
#include "window/german_qt_texts.h"
#include "window/graphical_session.h"
#include "window/start_up.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> exit_code = zirkulon::AnswerCommandLine(argc, argv))
    return *exit_code;
  // Without a display Qt would abort with its own English message.
  zirkulon::GraphicalSession session =
      zirkulon::CheckGraphicalSession(argc, argv, zirkulon::SystemSessionProbe());
  if (session.missing) {
    std::fputs(session.missing->c_str(), stderr);
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  session.x_connection.reset();  // Qt has its own now
  zirkulon::InstallGermanQtTexts(app);
  std::unique_ptr<zirkulon::Form1> form =
      zirkulon::StartUp(QCoreApplication::applicationDirPath().toStdString());
  if (!form) return EXIT_FAILURE;
  form->show();
  return app.exec();
}
