#include <QApplication>
#include <cstdlib>

#include "german_qt_texts.h"
#include "start_up.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zirkulon::InstallGermanQtTexts(app);
  std::unique_ptr<zirkulon::Form1> form =
      zirkulon::StartUp(QCoreApplication::applicationDirPath().toStdString());
  if (!form) return EXIT_FAILURE;
  form->show();
  return app.exec();
}
