// The calculator keys, the search, copy and the warning boxes, driven through the real buttons.
#include <QClipboard>
#include <QLocale>

#include "form_test_support.h"

using zirkulon::Form1;
using namespace zirkulon::test;

class FormKeysTest : public FormTestCase {
  Q_OBJECT

 private slots:
  void keysBuildTheDisplay_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("display");
    QTest::newRow("digits") << QStringList{"1", "2"} << "12,";
    QTest::newRow("leading zeros") << QStringList{"0", "0", "7"} << "007,";
    QTest::newRow("point first") << QStringList{".", "5"} << "0,5";
    QTest::newRow("second point") << QStringList{"1", ".", ".", "5"} << "1,5";
    QTest::newRow("sum") << QStringList{"1", "2", "+", "3", "="} << "15";
    QTest::newRow("left to right") << QStringList{"2", "+", "3", "X", "4", "="} << "20";
    QTest::newRow("partial result") << QStringList{"2", "+", "3", "X"} << "5";
    QTest::newRow("minus as sign") << QStringList{"5", "-", "-", "3", "="} << "8";
    QTest::newRow("sign at start") << QStringList{"-"} << "-0,";
    QTest::newRow("power") << QStringList{"2", "x^y", "1", "0", "="} << "1024";
    QTest::newRow("negative base") << QStringList{"-", "8", "x^y", "3", "="} << "-512";
    QTest::newRow("quotient") << QStringList{"1", "/", "3", "="}
                              << "0,3333333333333333333333333333";
    QTest::newRow("clear") << QStringList{"5", "+", "3", "C"} << "0,";
    QTest::newRow("clear drops the operation") << QStringList{"5", "+", "C", "="} << "0,";
  }
  void keysBuildTheDisplay() {
    QFETCH(QStringList, keys);
    QFETCH(QString, display);
    Form1& form = this->form();
    ClickKeys(form, keys);
    QCOMPARE(Readout(form)->text(), display);
    QCOMPARE(Readout(form)->cursorPosition(), display.size());
  }

  void separatorFollowsTheNumberSettings_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("sum");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "0,"
                            << "3,75";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0."
                             << "3.75";
  }
  void separatorFollowsTheNumberSettings() {
    QFETCH(QLocale, locale);
    QFETCH(QString, start);
    QFETCH(QString, sum);
    QLocale::setDefault(locale);
    Form1 form(digits());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(Readout(form)->text(), start);
    ClickKeys(form, {"1", ".", "5", "+", "2", ".", "2", "5", "="});
    QCOMPARE(Readout(form)->text(), sum);
  }

  void piKeyShowsTheStartOfTheNumber() {
    Form1& form = this->form();
    ClickKeys(form, {"π"});
    const QString display = Readout(form)->text();
    QCOMPARE(display.size(), 50000);
    QVERIFY(display.startsWith("3,14159265358979323846"));
    QCOMPARE(display.mid(2), QString::fromStdString(digits().substr(2, 49998)));
    QCOMPARE(Readout(form)->cursorPosition(), 0);
  }

  void digitsAfterPiAreAppendedWhole() {
    Form1& form = this->form();
    ClickKeys(form, {"π", "7"});
    const QString display = Readout(form)->text();
    QCOMPARE(display.size(), 50001);
    QVERIFY(display.startsWith("3,14159"));
    QVERIFY(display.endsWith(QString::fromStdString(digits().substr(49991, 9)) + "7"));
    QCOMPARE(Readout(form)->cursorPosition(), 50001);
  }

  void searchThroughTheSearchKey_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("found") << "14159"
                           << "14159 wurde an der 1. Stelle nach dem Komma gefunden.";
    QTest::newRow("fifth place") << "9"
                                 << "9 wurde an der 5. Stelle nach dem Komma gefunden.";
    QTest::newRow("empty") << ""
                           << "Nur Ziffern erlaubt!";
    QTest::newRow("letters") << "12a"
                             << "Nur Ziffern erlaubt!";
    QTest::newRow("whole part") << "3"
                                << "3 steht vor dem Komma";
    QTest::newRow("not found") << "-1"
                               << "-1 wurde nicht in den ersten 50.000 Stellen gefunden!";
  }
  void searchThroughTheSearchKey() {
    QFETCH(QString, typed);
    QFETCH(QString, result);
    Form1& form = this->form();
    QTest::keyClicks(Control<QLineEdit>(form, "Sucheingabe"), typed);
    QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
    auto* label = Control<QLabel>(form, "Suchausgabe");
    QCOMPARE(label->text(), result);
    QCOMPARE(label->accessibleName(), result);
    QCOMPARE(Readout(form)->text(), "0,");
  }

  // One of the longest sentences, five typed digits found at a five-digit place, fits the label.
  void searchResultFitsItsLabel() {
    Form1& form = this->form();
    QTest::keyClicks(Control<QLineEdit>(form, "Sucheingabe"), "12345");
    QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
    auto* label = Control<QLabel>(form, "Suchausgabe");
    QCOMPARE(label->text(), "12345 wurde an der 49702. Stelle nach dem Komma gefunden.");
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
  }

  void enterInEitherTextBoxSearches_data() {
    QTest::addColumn<QString>("textBox");
    QTest::newRow("Sucheingabe") << "Sucheingabe";
    QTest::newRow("Readout") << "Readout";
  }
  void enterInEitherTextBoxSearches() {
    QFETCH(QString, textBox);
    Form1& form = this->form();
    ClickKeys(form, {"π", "7"});
    QTest::keyClicks(Control<QLineEdit>(form, "Sucheingabe"), "26535");
    auto* box = Control<QLineEdit>(form, qPrintable(textBox));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Control<QLabel>(form, "Suchausgabe")->text(),
             "26535 wurde an der 6. Stelle nach dem Komma gefunden.");
  }

  void copyPutsTheWholeDisplayOnTheClipboard_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("length");
    QTest::newRow("after start") << QStringList{} << 2;
    QTest::newRow("after pi") << QStringList{"π"} << 50000;
    QTest::newRow("pi and a digit") << QStringList{"π", "3"} << 50001;
  }
  void copyPutsTheWholeDisplayOnTheClipboard() {
    QFETCH(QStringList, keys);
    QFETCH(int, length);
    Form1& form = this->form();
    ClickKeys(form, keys);
    QGuiApplication::clipboard()->setText("vorher");
    QTest::mouseClick(Control<QPushButton>(form, "Kopieren"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.size(), length);
    QCOMPARE(copied, Readout(form)->text());
    if (keys.isEmpty()) QCOMPARE(copied, "0,");
  }

  void refusalsShowAWarningBox_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("display");
    QTest::newRow("division by zero")
        << QStringList{"7", "/", "0", "="} << "Division durch Null ist nicht möglich"
        << "7,";
    QTest::newRow("root of a negative") << QStringList{"-", "8", "x^y", "0", ".", "5", "="}
                                        << "Wurzel aus negativer Zahl nicht möglich"
                                        << "-8,";
  }
  void refusalsShowAWarningBox() {
    QFETCH(QStringList, keys);
    QFETCH(QString, warning);
    QFETCH(QString, display);
    Form1& form = this->form();
    watchdog().Expect();
    ClickKeys(form, keys);
    const SeenBox& box = watchdog().Expected();
    QVERIFY(box.seen);
    QCOMPARE(box.title, "Rechner");
    QCOMPARE(box.text, warning);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.button_count, 1);
    QCOMPARE(box.parent, &form);
    QCOMPARE(Readout(form)->text(), display);
  }

  void quitClosesTheWindow() {
    Form1& form = this->form();
    QTest::mouseClick(Control<QPushButton>(form, "Beenden"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(FormKeysTest)
#include "form_keys_test.moc"
