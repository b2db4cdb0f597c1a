// The window's size, the places of its controls, their fonts and names, and the table they are
// made from.
#include <QAccessible>
#include <QFrame>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/window/form/form_test_support.h"

using zirkulon::Form1;
using namespace zirkulon::test;

namespace {

using Table = std::vector<zirkulon::ControlPlace>;

zirkulon::ControlPlace& Named(Table& table, std::string_view name) {
  for (zirkulon::ControlPlace& place : table) {
    if (place.name == name) return place;
  }
  qFatal("no control %s", std::string(name).c_str());
}

// Changes of the window's control table, and what KeypadJoinFault finds wrong with each.
const struct {
  const char* name;
  std::function<void(Table&)> change;
  const char* fault;
} kTableChanges[] = {
    {"the window's table", [](Table&) {}, ""},
    {"the π key without a control",
     [](Table& table) { table.erase(table.begin() + (&Named(table, "Euro") - table.data())); },
     "a key of the keypad has no control"},
    {"a digit key's control given no key",
     [](Table& table) { Named(table, "Number4").key.reset(); },
     "a key of the keypad has no control"},
    {"the point with two controls",
     [](Table& table) {
       zirkulon::ControlPlace second = Named(table, "Decimal");
       second.name = "Decimal2";
       table.push_back(second);
     },
     "a key of the keypad has more than one control"},
    {"a key's control with a label's role",
     [](Table& table) { Named(table, "Number7").role = zirkulon::ControlRole::kLabel; },
     "a control with a key is not of the keypad's role, or one of that role has no key"},
    {"a key's role without a key",
     [](Table& table) { Named(table, "Beenden").role = zirkulon::ControlRole::kCalculatorKey; },
     "a control with a key is not of the keypad's role, or one of that role has no key"},
    {"two controls of one name", [](Table& table) { Named(table, "Label2").name = "Label1"; },
     "two controls share a name"},
};

}  // namespace

class FormLayoutTest : public FormTestCase {
  Q_OBJECT

 private slots:
  void windowHasItsTitleSizeAndIcon() {
    Form1& form = this->form();
    QCOMPARE(form.windowTitle(), "Zirkulon 1.0");
    QCOMPARE(form.size(), QSize(449, 416));
    QVERIFY(!form.windowIcon().pixmap(32, 32).isNull());
    // Resizable, but never smaller than its design, which would cut keys off.
    QVERIFY(form.maximumWidth() > 449 && form.maximumHeight() > 416);
    form.resize(300, 200);
    QCOMPARE(form.size(), QSize(449, 416));
  }

  // Screen readers find the window around the focus, named by its title, and tell the title
  // when asked.
  void screenReadersSeeAWindowNamedByItsTitle() {
    Form1& form = this->form();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "Zirkulon 1.0");
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(DisplayOf(form));
    QCOMPARE(display->parent(), window);
    QVERIFY(window->indexOfChild(display) >= 0);
  }

  void iconIsARedPiOnTransparency() {
    Form1& form = this->form();
    const QImage icon = form.windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.pixelColor(1, 1).alpha(), 0);  // corner: transparent
    const QColor bar = icon.pixelColor(16, 9);   // middle of the top bar
    QCOMPARE(bar.alpha(), 255);
    QCOMPARE(bar.red(), 255);
    QCOMPARE(bar.green(), 0);
  }

  void controlsSitAtTheirPixelPlacesAlsoAfterAResize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // Twips of the layout divided by 15.
    QTest::newRow("Label1 above the top edge") << "Label1" << QRect(8, -32, 57, 169);
    QTest::newRow("Sucheingabe") << "Sucheingabe" << QRect(80, 32, 185, 25);
    QTest::newRow("Command1") << "Command1" << QRect(272, 32, 113, 25);
    QTest::newRow("Readout") << "Readout" << QRect(80, 120, 169, 33);
    QTest::newRow("Label3") << "Label3" << QRect(272, 120, 169, 177);
    QTest::newRow("double-height plus") << "Operator3" << QRect(208, 288, 33, 73);
    QTest::newRow("Number0") << "Number0" << QRect(88, 328, 33, 33);
    QTest::newRow("Beenden") << "Beenden" << QRect(272, 368, 169, 33);
    QTest::newRow("Shape1") << "Shape1" << QRect(72, 112, 193, 297);
  }
  void controlsSitAtTheirPixelPlacesAlsoAfterAResize() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    Form1& form = this->form();
    QWidget* control = Control<QWidget>(form, qPrintable(name));
    QCOMPARE(control->geometry(), place);
    form.resize(700, 600);
    QTRY_COMPARE(form.size(), QSize(700, 600));
    QCOMPARE(control->geometry(), place);
  }

  // Row by row from the top, left to right: the keypad as the user sees it.
  void keypadReadsRowByRow() {
    Form1& form = this->form();
    QList<QPushButton*> keys;
    const QRect frame = Control<QFrame>(form, "Shape1")->geometry();
    for (QPushButton* key : form.findChildren<QPushButton*>()) {
      if (frame.contains(key->geometry())) keys << key;
    }
    std::sort(keys.begin(), keys.end(), [](QPushButton* a, QPushButton* b) {
      const QPoint pa = a->geometry().topLeft(), pb = b->geometry().topLeft();
      return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList rows;
    int row_top = -1;
    for (QPushButton* key : keys) {
      if (key->y() != row_top) rows << QString();
      row_top = key->y();
      rows.last() += key->text() + ' ';
    }
    const QStringList expected = {"C π x^y / ", "7 8 9 X ", "4 5 6 - ",
                                  "1 2 3 + ",   "0 . = ",   "Kopieren "};
    QCOMPARE(rows, expected);
    // "+" reaches down beside "=".
    QCOMPARE(Key(form, "+")->geometry().bottom(), Key(form, "=")->geometry().bottom());
  }

  void frameLetsClicksThroughToTheKeys() {
    Form1& form = this->form();
    auto* frame = Control<QFrame>(form, "Shape1");
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->lineWidth(), 2);
    QPushButton* seven = Key(form, "7");
    QCOMPARE(form.childAt(seven->geometry().center()), seven);
    QCOMPARE(form.childAt(DisplayOf(form)->geometry().center()), DisplayOf(form));
  }

  void fontsAndColours() {
    Form1& form = this->form();
    auto* big_pi = Control<QLabel>(form, "Label1");
    QCOMPARE(big_pi->text(), QString(QChar(0x03C0)));
    QCOMPARE(big_pi->font().pointSize(), 72);
    QCOMPARE(big_pi->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QPushButton* pi_key = Control<QPushButton>(form, "Euro");
    QCOMPARE(pi_key->text(), QString(QChar(0x03C0)));
    QCOMPARE(pi_key->font().pointSize(), 18);
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    QCOMPARE(display_box->font().pointSize(), 18);
    QCOMPARE(display_box->Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(QAccessible::queryAccessibleInterface(display_box)->state().editable);
  }

  void everyControlHasAnAccessibleName() {
    Form1& form = this->form();
    QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The status bar of the notification that tells screen readers the results is no control: it
    // shows nothing, and the notification is named with its first text.
    QVERIFY(controls.removeOne(Control<QWidget>(form, "ResultNoticeBar")));
#endif
    QCOMPARE(controls.size(), 29);
    for (QWidget* control : controls) {
      QVERIFY2(!control->accessibleName().isEmpty(),
               qPrintable(control->objectName() + ' ' + control->metaObject()->className()));
    }
  }

  // The tooltip says what the key does; a screen reader gives the same words as its description
  // after the key's name, unless they would only repeat the name.
  void everyKeySaysWhatItDoes() {
    const QList<QPushButton*> keys = form().findChildren<QPushButton*>();
    QCOMPARE(keys.size(), 22);
    for (QPushButton* key : keys) {
      const QString name = key->objectName();
      QVERIFY2(!key->toolTip().isEmpty(), qPrintable(name));
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(key);
      const QString spoken = accessible->text(QAccessible::Name);
      const QString description = accessible->text(QAccessible::Description);
      QVERIFY2(!description.isEmpty(), qPrintable(name));
      QVERIFY2(description.compare(spoken, Qt::CaseInsensitive) != 0, qPrintable(name));
      if (key->toolTip().compare(spoken, Qt::CaseInsensitive) != 0) {
        QCOMPARE(description, key->toolTip());
      }
    }
  }

  // What a screen reader says for a control whose caption it could not say well, what it says
  // the control does, and what the control's tooltip says it does (nothing for the controls that
  // do nothing when clicked).
  void controlsSayWhatTheyAreAndDo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("tooltip");
    const struct {
      const char* row;
      const char* name;
      const char* spoken;
      const char* described;
      const char* tooltip;
    } rows[] = {
        {"pi key", "Euro", "Pi", "π mit " ZIRKULON_PI_PLACES_GERMAN " Stellen in die Anzeige",
         "π mit " ZIRKULON_PI_PLACES_GERMAN " Stellen in die Anzeige"},
        {"big pi", "Label1", "Pi", "", ""},
        {"power", "Operator5", "Potenz", "Potenz: x hoch y", "Potenz: x hoch y"},
        {"times", "Operator1", "Mal", "Mit der nächsten Zahl multiplizieren", "Mal"},
        {"divided", "Operator0", "Geteilt durch", "Durch die nächste Zahl teilen", "Geteilt durch"},
        {"minus", "Operator2", "Minus", "Minus, auch Vorzeichen der nächsten Zahl",
         "Minus, auch Vorzeichen der nächsten Zahl"},
        {"plus", "Operator3", "Plus", "Die nächste Zahl addieren", "Plus"},
        {"equals", "Operator4", "Gleich", "Gleich: Ergebnis zeigen", "Gleich: Ergebnis zeigen"},
        {"point", "Decimal", "Komma", "Nachkommastellen eingeben", "Komma"},
        {"clear", "Cancel", "Löschen", "Anzeige und Rechnung zurücksetzen", "Löschen"},
        {"digit", "Number6", "6", "Ziffer 6", "Ziffer 6"},
        {"copy", "Kopieren", "Kopieren", "Anzeige in die Zwischenablage kopieren",
         "Anzeige in die Zwischenablage kopieren"},
        {"display", "Readout", "Anzeige", "", ""},
        {"search box", "Sucheingabe", "Ziffernfolge", "", ""},
        {"search result", "Suchausgabe", "Ziffer eingeben!", "", ""},
    };
    for (const auto& row : rows) {
      QTest::newRow(row.row) << row.name << QString::fromUtf8(row.spoken)
                             << QString::fromUtf8(row.described) << QString::fromUtf8(row.tooltip);
    }
  }
  void controlsSayWhatTheyAreAndDo() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QString, described);
    QFETCH(QString, tooltip);
    QWidget* control = Control<QWidget>(form(), qPrintable(name));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    QCOMPARE(accessible->text(QAccessible::Description), described);
    QCOMPARE(control->toolTip(), tooltip);
  }

  // The table joins each key of the keypad to a control of its own, as PlaceOf counts on; a table
  // that does not is refused when the program is built, by the same check in a static_assert.
  void eachKeyOfTheKeypadHasOneControl_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(std::size(kTableChanges)); ++row) {
      QTest::newRow(kTableChanges[row].name) << row;
    }
  }
  void eachKeyOfTheKeypadHasOneControl() {
    QFETCH(int, row);
    Table table(std::begin(zirkulon::kControlPlaces), std::end(zirkulon::kControlPlaces));
    kTableChanges[row].change(table);
    const std::string_view fault = zirkulon::KeypadJoinFault(table);
    QCOMPARE(QString::fromUtf8(fault.data(), static_cast<qsizetype>(fault.size())),
             QString::fromUtf8(kTableChanges[row].fault));
  }
};

QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
