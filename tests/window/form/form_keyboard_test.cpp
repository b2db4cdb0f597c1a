// Focus, tab order and the keyboard: Enter, space and Escape, and the typing limit of the display.
#include <QClipboard>
#include <QFrame>
#include <QLocale>

#include "tests/window/form/form_test_support.h"

using zirkulon::Form1;
using namespace zirkulon::test;

namespace {

// What the user may type into the display; the π key fills it to there.
constexpr int kLimit = static_cast<int>(Form1::kDisplayTypingLimit);

}  // namespace

class FormKeyboardTest : public FormTestCase {
  Q_OBJECT

 private slots:
  void focusStartsInTheSearchBox() {
    Form1& form = this->form();
    QCOMPARE(QApplication::focusWidget(), SearchBoxOf(form));
  }

  void tabWalksTheWholeOrderAndWrapsAround() {
    const QStringList order = {"Sucheingabe", "Command1",  "Kopieren",  "Euro",      "Cancel",
                               "Number9",     "Number8",   "Number7",   "Number6",   "Number5",
                               "Number4",     "Number3",   "Number2",   "Number1",   "Operator0",
                               "Operator1",   "Operator2", "Operator3", "Operator4", "Decimal",
                               "Number0",     "Readout",   "Beenden",   "Operator5", "Sucheingabe"};
    QStringList visited = {QApplication::focusWidget()->objectName()};
    for (int step = 1; step < order.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
  }

  void labelsAndTheFrameTakeNoFocus_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Suchausgabe", "Label3", "Shape1"}) {
      QTest::newRow(name) << name;
    }
  }
  void labelsAndTheFrameTakeNoFocus() {
    QFETCH(QString, name);
    Form1& form = this->form();
    QCOMPARE(Control<QWidget>(form, qPrintable(name))->focusPolicy(), Qt::NoFocus);
  }

  void enterOrSpacePressesTheFocusedKey_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("display");
    QTest::newRow("Return on a digit") << "Number7" << int(Qt::Key_Return) << "57,";
    QTest::newRow("keypad Enter on a digit") << "Number4" << int(Qt::Key_Enter) << "54,";
    QTest::newRow("space on a digit") << "Number2" << int(Qt::Key_Space) << "52,";
    QTest::newRow("Return on clear") << "Cancel" << int(Qt::Key_Return) << "0,";
    QTest::newRow("space on clear") << "Cancel" << int(Qt::Key_Space) << "0,";
  }
  void enterOrSpacePressesTheFocusedKey() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, display);
    Form1& form = this->form();
    ClickKeys(form, {"5"});
    auto* button = Control<QPushButton>(form, qPrintable(name));
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(DisplayOf(form)->Text(), display);
  }

  void enterOnTheSearchKeySearches() {
    Form1& form = this->form();
    QTest::keyClicks(SearchBoxOf(form), "9");
    auto* search = Control<QPushButton>(form, "Command1");
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(Control<QLabel>(form, "Suchausgabe")->text(),
             "9 wurde an der 5. Stelle nach dem Komma gefunden.");
  }

  void enterOnTheQuitKeyClosesTheWindow() {
    Form1& form = this->form();
    auto* quit = Control<QPushButton>(form, "Beenden");
    quit->setFocus();
    QTest::keyClick(quit, Qt::Key_Return);
    QVERIFY(!form.isVisible());
  }

  void escapeDoesNothing_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("search box") << "Sucheingabe";
    QTest::newRow("display") << "Readout";
    QTest::newRow("digit key") << "Number5";
    QTest::newRow("quit key") << "Beenden";
  }
  void escapeDoesNothing() {
    QFETCH(QString, focused);
    Form1& form = this->form();
    ClickKeys(form, {"4", "2"});
    QTest::keyClicks(SearchBoxOf(form), "123");
    auto* widget = Control<QWidget>(form, qPrintable(focused));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QCOMPARE(QApplication::focusWidget(), widget);
    QCOMPARE(DisplayOf(form)->Text(), "42,");
    QCOMPARE(SearchBoxOf(form)->Text(), "123");
    QCOMPARE(Control<QLabel>(form, "Suchausgabe")->text(), "Ziffer eingeben!");
  }

  void typingStopsAtTheLimit() {
    Form1& form = this->form();
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    display_box->setFocus();
    QGuiApplication::clipboard()->setText(QString(kLimit - 2, u'1'));
    QTest::keySequence(display_box, QKeySequence::SelectAll);
    QTest::keySequence(display_box, QKeySequence::Paste);
    QCOMPARE(display_box->Text().size(), kLimit - 2);
    QTest::keyClicks(display_box, "234");
    QCOMPARE(display_box->Text().size(), kLimit);
    QVERIFY(display_box->Text().endsWith("123"));
    QTest::keyClick(display_box, Qt::Key_Backspace);
    QTest::keyClicks(display_box, "9");
    QVERIFY(display_box->Text().endsWith("129"));
    QCOMPARE(display_box->Text().size(), kLimit);
  }

  // A paste is cut to the room left before it goes in, however long it is.
  void pastesAreCutToTheRoomLeft_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("select_all");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<QString>("start");  // of the text afterwards
    QTest::addColumn<int>("length");
    QTest::newRow("over the whole text")
        << QStringList{} << true << 0 << kLimit + 1 << "55555" << kLimit;
    QTest::newRow("4 MB behind the start text")
        << QStringList{} << false << 2 << (4 << 20) << "0,555" << kLimit;
    QTest::newRow("in front of pi")
        << QStringList{"π"} << false << 0 << (1 << 20) << "3,14159" << kLimit;
  }
  void pastesAreCutToTheRoomLeft() {
    QFETCH(QStringList, keys);
    QFETCH(bool, select_all);
    QFETCH(int, cursor);
    QFETCH(int, pasted);
    QFETCH(QString, start);
    QFETCH(int, length);
    Form1& form = this->form();
    ClickKeys(form, keys);
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    display_box->setFocus();
    QGuiApplication::clipboard()->setText(QString(pasted, u'5'));
    display_box->SetCursorPosition(cursor);
    if (select_all) QTest::keySequence(display_box, QKeySequence::SelectAll);
    QTest::keySequence(display_box, QKeySequence::Paste);
    QCOMPARE(display_box->Text().size(), length);
    QVERIFY2(display_box->Text().startsWith(start), qPrintable(display_box->Text().left(20)));
  }

  // Each pasted character would stay in the undo history for good; typing stays undoable.
  void largePastesLeaveNoUndoHistoryButTypingDoes_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("display") << "Readout";
    QTest::newRow("search box") << "Sucheingabe";
  }
  void largePastesLeaveNoUndoHistoryButTypingDoes() {
    QFETCH(QString, box);
    auto* text_box = Control<QWidget>(form(), qPrintable(box));
    text_box->setFocus();
    QGuiApplication::clipboard()->setText(QString(20000, u'7'));
    QTest::keySequence(text_box, QKeySequence::Paste);
    const TextBoxState pasted = StateOf(text_box);
    QVERIFY(pasted.text.contains(QString(20000, u'7')));
    QVERIFY(!pasted.undo_available);
    QCOMPARE(pasted.cursor, pasted.text.size());

    QTest::keyClicks(text_box, "12");
    QCOMPARE(StateOf(text_box).text, pasted.text + "12");
    QTest::keySequence(text_box, QKeySequence::Undo);
    QCOMPARE(StateOf(text_box).text, pasted.text);
  }

  void programTextsBeyondTheLimitStayWholeButTakeNoTyping() {
    Form1& form = this->form();
    ClickKeys(form, {"π", "7"});
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    QCOMPARE(display_box->Text().size(), kLimit + 1);
    display_box->setFocus();
    display_box->SetCursorPosition(display_box->Text().size());
    QTest::keyClicks(display_box, "8");
    QCOMPARE(display_box->Text().size(), kLimit + 1);
    QVERIFY(display_box->Text().endsWith("7"));
    QTest::keyClick(display_box, Qt::Key_Backspace);
    QCOMPARE(display_box->Text().size(), kLimit);
    // The calculator still reads what is left: the next digit goes to its end.
    ClickKeys(form, {"6"});
    QCOMPARE(display_box->Text().size(), kLimit + 1);
    QVERIFY(display_box->Text().endsWith("6"));
  }
};

QTEST_MAIN(FormKeyboardTest)
#include "form_keyboard_test.moc"
