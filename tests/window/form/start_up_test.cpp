// Start-up: credits, start values, a failed start with and without a box, Qt's German texts.
#include "window/form/start_up.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "tests/window/form/form_test_support.h"
#include "window/form/german_qt_texts.h"

using zirkulon::Form1;
using namespace zirkulon::test;

namespace {

// A program folder with this digit file (none when empty), and the loader's message for it.
struct ProgramFolder {
  explicit ProgramFolder(const QString& digit_file) {
    if (!digit_file.isEmpty()) {
      std::ofstream(path / zirkulon::kDigitFileName) << digit_file.toStdString();
    }
    expected_error = QString::fromStdString(zirkulon::LoadDigitText(path).error);
  }

  QTemporaryDir dir;
  std::filesystem::path path = dir.path().toStdString();
  QString expected_error;
  // The loader names clean paths: no symbolic links on the way.
  QString digit_file_path =
      QFileInfo(dir.path()).canonicalFilePath() + "/" + QString::fromUtf8(zirkulon::kDigitFileName);
};

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    german_texts_ = zirkulon::InstallGermanQtTexts(*qApp);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }

  void startsWithCreditsAndStartValues() {
    std::ostringstream errors;
    ModalBoxWatchdog watchdog;
    std::unique_ptr<Form1> form =
        zirkulon::StartUp(zirkulon::BuiltProgramFolder(), errors, /*show_box=*/true);
    QVERIFY(form != nullptr);
    QVERIFY(watchdog.Unexpected().isEmpty());
    QCOMPARE(errors.str(), "");
    QCOMPARE(DisplayOf(*form)->Text(), "0,");
    QCOMPARE(Control<QLabel>(*form, "Suchausgabe")->text(), "Ziffer eingeben!");
    QCOMPARE(SearchBoxOf(*form)->Text(), "");
    // The digit text is there: π works.
    ClickKeys(*form, {"π"});
    QCOMPARE(DisplayOf(*form)->Text().size(), kPiTextLength);
  }

  void creditsAreFiveLinesThatFitTheirLabel() {
    Form1 form(zirkulon::BuiltDigitText());
    auto* credits = Control<QLabel>(form, "Label3");
    const QString text = credits->text();
    const QStringList lines = text.split("\r\n");
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines) {
      QVERIFY2(!line.isEmpty() && !line.contains('\n') && !line.contains('\r'), qPrintable(line));
    }
    QVERIFY(lines[3].contains("MIT"));
    QVERIFY(lines[4].contains(QString::fromUtf8(zirkulon::kBuiltPiPlacesText)));
    QCOMPARE(credits->accessibleName(), text);
    // Shown as separate lines, and all of them within the label's 177 pixels.
    QVERIFY(credits->wordWrap());
    const int needed = credits->heightForWidth(credits->width());
    QVERIFY2(needed >= 5 * credits->fontMetrics().lineSpacing(),
             qPrintable(QString::number(needed)));
    QVERIFY2(needed <= credits->height(), qPrintable(QString::number(needed)));
  }

  void failedStartWarnsInABoxAndOnTheErrorStream_data() { AddFailedStartRows(); }
  void failedStartWarnsInABoxAndOnTheErrorStream() {
    QFETCH(QString, digit_file);
    QFETCH(QString, says);
    ProgramFolder folder(digit_file);
    QVERIFY2(folder.expected_error.contains(folder.digit_file_path),
             qPrintable(folder.expected_error));
    QVERIFY2(folder.expected_error.contains(says), qPrintable(folder.expected_error));
    std::ostringstream errors;
    ModalBoxWatchdog watchdog;
    watchdog.Expect();
    QVERIFY(zirkulon::StartUp(folder.path, errors, /*show_box=*/true) == nullptr);
    const SeenBox& closer = watchdog.Expected();
    QVERIFY(closer.seen);
    QCOMPARE(closer.title, "Zirkulon 1.0");
    QCOMPARE(closer.icon, QMessageBox::Warning);
    QCOMPARE(closer.text, folder.expected_error);
    QCOMPARE(QString::fromStdString(errors.str()), "zirkulon: " + folder.expected_error + "\n");
  }

  void failedStartWithoutBoxOnlyWritesTheError_data() { AddFailedStartRows(); }
  void failedStartWithoutBoxOnlyWritesTheError() {
    QFETCH(QString, digit_file);
    ProgramFolder folder(digit_file);
    std::ostringstream errors;
    // Closes a box shown by mistake, so that the test fails instead of waiting on it.
    ModalBoxWatchdog watchdog;
    QVERIFY(zirkulon::StartUp(folder.path, errors, /*show_box=*/false) == nullptr);
    QVERIFY(watchdog.Unexpected().isEmpty());
    QCOMPARE(QString::fromStdString(errors.str()), "zirkulon: " + folder.expected_error + "\n");
  }

  // Where windows go nowhere a person sees, the start-up does not wait on a box.
  void offscreenPlatformShowsNoBoxByDefault() {
    QCOMPARE(QGuiApplication::platformName(), "offscreen");
    QVERIFY(!zirkulon::CanShowWindows());
    QTemporaryDir empty_folder;
    QVERIFY(empty_folder.isValid());
    std::ostringstream errors;
    ModalBoxWatchdog watchdog;
    QVERIFY(zirkulon::StartUp(empty_folder.path().toStdString(), errors) == nullptr);
    QVERIFY(watchdog.Unexpected().isEmpty());
    QVERIFY(!errors.str().empty());
  }

  void qtTextsAreGerman() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
      QSKIP("Qt's German translation is not installed");
    }
    QVERIFY(german_texts_);
    Form1 form(zirkulon::BuiltDigitText());
    // The display's menu is a text box's menu, entry for entry, in Qt's own German words.
    zirkulon::LongTextBox* display = DisplayOf(form);
    display->SetSelection(0, 1);
    QLineEdit text_box;
    text_box.setText(display->Text());
    text_box.setSelection(0, 1);
    std::unique_ptr<QMenu> menu(display->CreateStandardContextMenu());
    std::unique_ptr<QMenu> text_box_menu(text_box.createStandardContextMenu());
    const auto entries = [](QMenu& of) {
      QStringList listed;
      for (QAction* action : of.actions()) {
        listed << (action->isSeparator() ? QString("-")
                                         : action->text() + (action->isEnabled() ? "" : " (off)"));
      }
      return listed;
    };
    QCOMPARE(entries(*menu), entries(*text_box_menu));
    const QStringList shown = entries(*menu);
    QVERIFY2(shown.join('|').contains("&Rückgängig"), qPrintable(shown.join('|')));
    QVERIFY2(shown.join('|').contains("Alles auswählen"), qPrintable(shown.join('|')));
    // The warning box's button, too, comes from the translation.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  }

 private:
  // Program folders whose digit file cannot be loaded, and what the message must say.
  static void AddFailedStartRows() {
    QTest::addColumn<QString>("digit_file");  // the content, or "" for none
    QTest::addColumn<QString>("says");
    QTest::newRow("no digit file") << ""
                                   << "gefunden";
    QTest::newRow("not the digits of π") << "hello world\n"
                                         << "enthält nicht die Ziffern von π";
  }

  bool german_texts_ = false;
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
