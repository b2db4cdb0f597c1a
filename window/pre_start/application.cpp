#include "window/pre_start/application.h"

#include <cstdio>

#include "window/pre_start/graphical_session.h"
#include "window/pre_start/utf8_characters.h"

namespace zirkulon {

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
  // Without a display Qt would abort with its own English message.
  GraphicalSession session = CheckGraphicalSession(argc, argv, SystemSessionProbe());
  if (session.missing) {
    std::fputs(session.missing->c_str(), stderr);
    return nullptr;
  }
  ChooseUtf8Characters();
  // Named only where the user chose no platform, so that it takes the place of Qt's own choice.
  if (session.platform) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*session.platform));
  auto app = std::make_unique<QApplication>(argc, argv);
  session.x_connection.reset();  // Qt has its own now
  return app;
}

}  // namespace zirkulon
