#include "window/platform_plugins.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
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

}  // namespace

bool QtPlatformPluginInstalled(const std::string& platform, const std::string& extra_folder) {
  std::error_code error;
  const std::filesystem::path program_folder =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (!error && std::filesystem::exists(program_folder / "qt.conf", error)) return true;

  QStringList folders;
  if (!extra_folder.empty()) folders.append(QString::fromStdString(extra_folder));
  QStringList plugin_folders =
      qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  plugin_folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
  if (!program_folder.empty()) plugin_folders.append(QString::fromStdString(program_folder));
  for (const QString& folder : plugin_folders) folders.append(folder + QLatin1String("/platforms"));

  const QString name = QString::fromStdString(platform);
  for (const QString& folder : folders) {
    if (FolderHasPlatform(folder, name)) return true;
  }
  return false;
}

}  // namespace zirkulon
