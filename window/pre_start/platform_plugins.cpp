#include "window/pre_start/platform_plugins.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSettings>
#include <QStringList>
#include <filesystem>

namespace zirkulon {
namespace {

// The interface every platform plugin of Qt 6 declares.
constexpr char kPlatformInterface[] =
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

bool FolderHasPlatform(const QString& folder, const QString& platform) {
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
  for (const QFileInfo& file : files) {
    if (!QLibrary::isLibrary(file.fileName())) continue;
    const QJsonObject description = QPluginLoader(file.absoluteFilePath()).metaData();
    if (description.value(QLatin1String("IID")).toString() != QLatin1String(kPlatformInterface)) {
      continue;
    }
    const QJsonArray keys = description.value(QLatin1String("MetaData"))
                                .toObject()
                                .value(QLatin1String("Keys"))
                                .toArray();
    for (const QJsonValue& key : keys) {
      if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

// The installed Qt's plugin folder, as Qt finds it once QApplication exists: a qt.conf beside the
// program may name it ([Paths] Plugins, relative to Prefix, which is relative to the program's
// folder); else the one Qt was built with. QLibraryInfo reads that qt.conf only once QApplication
// exists.
QString InstalledPluginFolder(const QString& program_folder) {
  const QString qt_conf = program_folder + QLatin1String("/qt.conf");
  if (program_folder.isEmpty() || !QFileInfo::exists(qt_conf)) {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath);
  }
  QSettings settings(qt_conf, QSettings::IniFormat);
  settings.beginGroup(QLatin1String("Paths"));
  const QDir prefix(
      QDir(program_folder)
          .absoluteFilePath(
              settings.value(QLatin1String("Prefix"), QLatin1String(".")).toString()));
  return QDir::cleanPath(prefix.absoluteFilePath(
      settings.value(QLatin1String("Plugins"), QLatin1String("plugins")).toString()));
}

}  // namespace

bool QtPlatformPluginInstalled(const std::string& platform, const std::string& extra_folder) {
  std::error_code error;
  const QString program_folder = QString::fromStdString(
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string());

  QStringList folders;
  if (!extra_folder.empty()) folders.append(QString::fromStdString(extra_folder));
  QStringList plugin_folders =
      qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  plugin_folders.append(InstalledPluginFolder(program_folder));
  if (!program_folder.isEmpty()) plugin_folders.append(program_folder);
  for (const QString& folder : plugin_folders) folders.append(folder + QLatin1String("/platforms"));

  const QString name = QString::fromStdString(platform);
  for (const QString& folder : folders) {
    if (FolderHasPlatform(folder, name)) return true;
  }
  return false;
}

}  // namespace zirkulon
