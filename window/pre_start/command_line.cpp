#include "window/pre_start/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "window/pre_start/qt_options.h"

namespace zirkulon {
namespace {

constexpr int kUsageError = 2;

// ZIRKULON_PI_PLACES_GERMAN, the count of π's places, comes from the build.
constexpr std::string_view kUsage =
    "Aufruf: zirkulon [Optionen]\n"
    "Taschenrechner mit der Kreiszahl π: sucht Ziffernfolgen in den "
    "ersten " ZIRKULON_PI_PLACES_GERMAN
    "\n"
    "Nachkommastellen von π und rechnet genau mit Dezimalzahlen.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     Zeigt diese Hilfe an.\n"
    "  -v, --version  Zeigt Namen und Version an.\n"
    "\n"
    "Ohne Optionen öffnet zirkulon sein Fenster. Optionen von Qt wie -platform und\n"
    "-style gibt zirkulon an Qt weiter, mit dem Wert als nächstem Argument:\n"
    "zirkulon -platform offscreen\n";

// Name and version (ZIRKULON_VERSION comes from the build), as QCommandLineParser::showVersion
// prints them.
constexpr std::string_view kVersionLine = "zirkulon " ZIRKULON_VERSION "\n";

// The arguments without Qt's options, which QApplication reads later from argv itself.
QStringList WithoutQtOptions(int argc, char* argv[]) {
  QStringList arguments;
  for (const std::string& argument : ReadQtOptions(argc, argv, [](const char* name) -> const char* {
                                       return std::getenv(name);
                                     }).program_arguments) {
    arguments.append(QString::fromLocal8Bit(argument));
  }
  return arguments;
}

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// The complaint about an option the parser does not know: one of Qt's written with "=" is known,
// only its value belongs in the next argument.
QString UnknownOption(const QString& name, const QStringList& arguments) {
  if (TakesValueFromNextArgumentOnly(name.toStdString())) {
    for (const QString& argument : arguments) {
      for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
        const QString option = dashes + name;
        if (!argument.startsWith(option + QLatin1Char('='))) continue;
        return QStringLiteral(
                   "Qts Option „%1“ nimmt ihren Wert als nächstes Argument: „%1 %2“, "
                   "nicht „%3“.")
            .arg(option, argument.mid(option.size() + 1), argument);
      }
    }
  }
  return QStringLiteral("Unbekannte Option „%1“.").arg(name);
}

int RefuseWith(const QString& complaint) {
  Print(stderr, QStringLiteral("zirkulon: %1\n\n").arg(complaint));
  Print(stderr, kUsage);
  return kUsageError;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  QCommandLineParser parser;
  // Qt's convention: -platform is one option, not the letters p, l, a, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  parser.addOptions({help, version});

  // As in QCommandLineParser::process: a wrong command line first, then the version, then help.
  const QStringList arguments = WithoutQtOptions(argc, argv);
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    // The only other complaint the parser can have here is a value given to -h or -v.
    return RefuseWith(unknown.isEmpty() ? QStringLiteral("--help und --version nehmen keinen Wert.")
                                        : UnknownOption(unknown.first(), arguments));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return RefuseWith(
        QStringLiteral("Unerwartetes Argument „%1“.").arg(parser.positionalArguments().first()));
  }
  if (parser.isSet(version)) {
    Print(stdout, kVersionLine);
    return 0;
  }
  if (parser.isSet(help)) {
    Print(stdout, kUsage);
    return 0;
  }
  return std::nullopt;
}

}  // namespace zirkulon
