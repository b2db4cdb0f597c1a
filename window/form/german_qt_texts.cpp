#include "window/form/german_qt_texts.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace zirkulon {

bool InstallGermanQtTexts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace zirkulon
