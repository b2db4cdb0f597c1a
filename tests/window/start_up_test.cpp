// Start-up: credits, start values, the failed start without a digit file, Qt's German texts.
#include "start_up.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

#include "form_test_support.h"
#include "german_qt_texts.h"

using zirkulon::Form1;
using namespace zirkulon::test;

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    germanTexts_ = zirkulon::InstallGermanQtTexts(*qApp);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }

  void startsWithCreditsAndStartValues() {
    std::unique_ptr<Form1> form = zirkulon::StartUp(zirkulon::BuiltProgramFolder());
    QVERIFY(form != nullptr);
    QCOMPARE(Readout(*form)->text(), "0,");
    QCOMPARE(Control<QLabel>(*form, "Suchausgabe")->text(), "Ziffer eingeben!");
    QCOMPARE(Control<QLineEdit>(*form, "Sucheingabe")->text(), "");
    // The digit text is there: π works.
    ClickKeys(*form, {"π"});
    QCOMPARE(Readout(*form)->text().size(), 50000);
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
    QVERIFY(lines[4].contains("50.000"));
    QCOMPARE(credits->accessibleName(), text);
    // Shown as separate lines, and all of them within the label's 177 pixels.
    QVERIFY(credits->wordWrap());
    const int needed = credits->heightForWidth(credits->width());
    QVERIFY2(needed >= 5 * credits->fontMetrics().lineSpacing(),
             qPrintable(QString::number(needed)));
    QVERIFY2(needed <= credits->height(), qPrintable(QString::number(needed)));
  }

  void missingDigitFileWarnsAndBuildsNoWindow() {
    QTemporaryDir emptyFolder;
    QVERIFY(emptyFolder.isValid());
    const std::filesystem::path folder = emptyFolder.path().toStdString();
    ModalBoxWatchdog watchdog;
    watchdog.Expect();
    std::unique_ptr<Form1> form = zirkulon::StartUp(folder);
    const SeenBox& closer = watchdog.Expected();
    QVERIFY(form == nullptr);
    QVERIFY(closer.seen);
    QCOMPARE(closer.title, "Zirkulon 1.0");
    QCOMPARE(closer.icon, QMessageBox::Warning);
    QCOMPARE(closer.text, QString::fromStdString(zirkulon::LoadDigitText(folder).error));
    QVERIFY(closer.text.contains(emptyFolder.path()));
  }

  void qtTextsAreGerman() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
      QSKIP("Qt's German translation is not installed");
    }
    QVERIFY(germanTexts_);
    Form1 form(zirkulon::BuiltDigitText());
    std::unique_ptr<QMenu> menu(Readout(form)->createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) entries << action->text().section('\t', 0, 0);
    }
    QVERIFY2(entries.contains("&Rückgängig"), qPrintable(entries.join('|')));
    QVERIFY2(entries.contains("Alles auswählen"), qPrintable(entries.join('|')));
    // The warning box's button, too, comes from the translation.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  }

 private:
  bool germanTexts_ = false;
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
