// The calculator keys, the search, copy and the warning boxes, driven through the real buttons.
#include <QClipboard>
#include <QLocale>

#include "tests/window/form/form_test_support.h"

using zirkulon::Form1;
using namespace zirkulon::test;

class FormKeysTest : public FormTestCase {
  Q_OBJECT

 private slots:
  // Every key of the keypad in one calculation, each with an effect of its own on the display,
  // so that a key wired to the wrong operation shows.
  void everyKeyRunsItsOwnOperation() {
    const struct {
      const char* key;
      const char* display;
    } steps[] = {
        {"1", "1,"},
        {"2", "12,"},
        {"3", "123,"},
        {"4", "1234,"},
        {"5", "12345,"},
        {"6", "123456,"},
        {"7", "1234567,"},
        {"8", "12345678,"},
        {"9", "123456789,"},
        {"0", "1234567890,"},
        {"/", "1234567890,"},
        {"5", "5,"},
        {"X", "246913578"},
        {"2", "2,"},
        {"-", "493827156"},
        {"6", "6,"},
        {"+", "493827150"},
        {".", "0,"},
        {"5", "0,5"},
        {"=", "493827150,5"},
        {"x^y", "493827150,5"},
        {"0", "0,"},
        {"=", "1"},
        {"C", "0,"},
        {"-", "-0,"},
        {"π", "3,14159265358979323846"},
    };
    Form1& form = this->form();
    for (const auto& step : steps) {
      const QString key = QString::fromUtf8(step.key);
      ClickKeys(form, {key});
      const QString shown = DisplayOf(form)->Text();
      const QString expected = QString::fromUtf8(step.display);
      // π fills the display; its start is enough here.
      QVERIFY2(key == "π" ? shown.startsWith(expected) : shown == expected,
               qPrintable(key + " gave " + shown.left(30)));
    }
    QCOMPARE(DisplayOf(form)->Text().size(), kPiTextLength);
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
    QCOMPARE(DisplayOf(form)->Text(), start);
    ClickKeys(form, {"1", ".", "5", "+", "2", ".", "2", "5", "="});
    QCOMPARE(DisplayOf(form)->Text(), sum);
  }

  void piKeyShowsTheStartOfTheNumber() {
    Form1& form = this->form();
    ClickKeys(form, {"π"});
    const QString display = DisplayOf(form)->Text();
    QCOMPARE(display.size(), kPiTextLength);
    QVERIFY(display.startsWith("3,14159265358979323846"));
    QCOMPARE(display.mid(2), QString::fromStdString(digits().substr(2, kPiTextLength - 2)));
    QCOMPARE(DisplayOf(form)->CursorPosition(), 0);
  }

  void digitsAfterPiAreAppendedWhole() {
    Form1& form = this->form();
    ClickKeys(form, {"π", "7"});
    const QString display = DisplayOf(form)->Text();
    QCOMPARE(display.size(), kPiTextLength + 1);
    QVERIFY(display.startsWith("3,14159"));
    QVERIFY(display.endsWith(QString::fromStdString(digits().substr(kPiTextLength - 9, 9)) + "7"));
    QCOMPARE(DisplayOf(form)->CursorPosition(), kPiTextLength + 1);
  }

  void searchThroughTheSearchKey_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("found") << "14159"
                           << "14159 wurde an der 1. Stelle nach dem Komma gefunden.";
    QTest::newRow("letters") << "12a"
                             << "Nur Ziffern erlaubt!";
  }
  void searchThroughTheSearchKey() {
    QFETCH(QString, typed);
    QFETCH(QString, result);
    Form1& form = this->form();
    QTest::keyClicks(SearchBoxOf(form), typed);
    QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
    auto* label = Control<QLabel>(form, "Suchausgabe");
    QCOMPARE(label->text(), result);
    QCOMPARE(label->accessibleName(), result);
    QCOMPARE(DisplayOf(form)->Text(), "0,");
  }

  // One of the longest sentences, five typed digits found at a five-digit place, fits the label.
  void searchResultFitsItsLabel() {
    Form1& form = this->form();
    QTest::keyClicks(SearchBoxOf(form), "12345");
    QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
    auto* label = Control<QLabel>(form, "Suchausgabe");
    QCOMPARE(label->text(), "12345 wurde an der 49702. Stelle nach dem Komma gefunden.");
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
  }

  void enterInEitherTextBoxSearches_data() {
    QTest::addColumn<QString>("text_box");
    QTest::newRow("Sucheingabe") << "Sucheingabe";
    QTest::newRow("Readout") << "Readout";
  }
  void enterInEitherTextBoxSearches() {
    QFETCH(QString, text_box);
    Form1& form = this->form();
    ClickKeys(form, {"π", "7"});
    QTest::keyClicks(SearchBoxOf(form), "26535");
    auto* box = Control<QWidget>(form, qPrintable(text_box));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Control<QLabel>(form, "Suchausgabe")->text(),
             "26535 wurde an der 6. Stelle nach dem Komma gefunden.");
  }

  void copyPutsTheWholeDisplayOnTheClipboard_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("length");
    QTest::newRow("after start") << QStringList{} << 2;
    QTest::newRow("after pi") << QStringList{"π"} << kPiTextLength;
    QTest::newRow("pi and a digit") << QStringList{"π", "3"} << kPiTextLength + 1;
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
    QCOMPARE(copied, DisplayOf(form)->Text());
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
    QCOMPARE(DisplayOf(form)->Text(), display);
  }

  void quitClosesTheWindow() {
    Form1& form = this->form();
    QTest::mouseClick(Control<QPushButton>(form, "Beenden"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(FormKeysTest)
#include "form_keys_test.moc"
