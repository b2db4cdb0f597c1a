// What screen readers are told after a key or a search, wherever the focus is, and the search box
// described by its result.
#include <QAccessible>
#include <QSignalSpy>

#include "tests/window/form/form_test_support.h"
#include "window/accessibility/result_announcement.h"

using zirkulon::Form1;
using namespace zirkulon::test;

namespace {

constexpr char kFound[] = "14159 wurde an der 1. Stelle nach dem Komma gefunden.";
const QString kPiSpoken = "3,14159265358979… " + SpokenLength(kPiTextLength);
const QString kNotFound = NotFoundSentence("9999999");
// A sequence of 100 digits, told by its start and its length.
const QString kLongSequence = "9" + QString(99, '0');
const QString kLongSequenceNotFoundSpoken = NotFoundSentence("9000000000000000… (100 Zeichen)");

// From Qt 6.8 on screen readers speak the changed description of the focused control.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool kFocusedSearchBoxTellsItsDescription = true;
#else
constexpr bool kFocusedSearchBoxTellsItsDescription = false;
#endif

QStringList Told(const QSignalSpy& spy) {
  QStringList told;
  for (const QList<QVariant>& arguments : spy) told << arguments.at(0).toString();
  return told;
}

}  // namespace

class FormAnnouncementTest : public FormTestCase {
  Q_OBJECT

 private:
  zirkulon::ResultAnnouncement& Announcement() {
    auto* announcement = form().findChild<zirkulon::ResultAnnouncement*>();
    if (announcement == nullptr) qFatal("no announcement");
    return *announcement;
  }
  zirkulon::LongTextBox* SearchBox() { return SearchBoxOf(form()); }
  QLabel* SearchResult() { return Control<QLabel>(form(), "Suchausgabe"); }

 private slots:
  // Every key is answered once: with what the display now shows, changed or not; an operator
  // that waits for the next number with its name, and the display where it changed it.
  void everyKeyIsAnswered_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("12 + 3 =") << QStringList{"1", "2", "+", "3", "="}
                              << QStringList{"1,", "12,", "Plus", "3,", "15"};
    QTest::newRow("= again") << QStringList{"1", "2", "+", "3", "=", "="}
                             << QStringList{"1,", "12,", "Plus", "3,", "15", "15"};
    QTest::newRow("an operator showing a result")
        << QStringList{"5", "+", "3", "X"} << QStringList{"5,", "Plus", "3,", "Mal, 8"};
    // The decimal key answers by its name too, with the display, changed or not.
    QTest::newRow("a second point")
        << QStringList{"1", ".", ".", "5"} << QStringList{"1,", "Komma, 1,", "Komma, 1,", "1,5"};
    QTest::newRow("a point after an operator")
        << QStringList{"4", "+", "."} << QStringList{"4,", "Plus", "Komma, 0,"};
    QTest::newRow("clear at the start") << QStringList{"C"} << QStringList{"0,"};
    QTest::newRow("clear after a number") << QStringList{"4", "C"} << QStringList{"4,", "0,"};
    QTest::newRow("the sign") << QStringList{"-", "5"} << QStringList{"Minus, -0,", "-5,"};
    QTest::newRow("power") << QStringList{"2", "x^y", "1", "0", "="}
                           << QStringList{"2,", "Potenz", "1,", "10,", "1024"};
    QTest::newRow("π, bounded") << QStringList{"π"} << QStringList{kPiSpoken};
    QTest::newRow("π and a digit")
        << QStringList{"π", "7"}
        << QStringList{kPiSpoken, "3,14159265358979… " + SpokenLength(kPiTextLength + 1)};
    QTest::newRow("π twice") << QStringList{"π", "π"} << QStringList{kPiSpoken, kPiSpoken};
    QTest::newRow("π as an operand")
        << QStringList{"π", "/"} << QStringList{kPiSpoken, "Geteilt durch"};
  }
  void everyKeyIsAnswered() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, told);
    QSignalSpy spy(&Announcement(), &zirkulon::ResultAnnouncement::Announced);
    ClickKeys(form(), keys);
    QCOMPARE(Told(spy), told);
  }

  // Copying the display is answered with what was copied, bounded.
  void copyingIsAnswered_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("told");
    QTest::newRow("a number") << QStringList{"1", "5"} << "In die Zwischenablage kopiert: 15,";
    QTest::newRow("π") << QStringList{"π"} << "In die Zwischenablage kopiert: " + kPiSpoken;
  }
  void copyingIsAnswered() {
    QFETCH(QStringList, keys);
    QFETCH(QString, told);
    Form1& form = this->form();
    ClickKeys(form, keys);
    QSignalSpy spy(&Announcement(), &zirkulon::ResultAnnouncement::Announced);
    QTest::mouseClick(Control<QPushButton>(form, "Kopieren"), Qt::LeftButton);
    QCOMPARE(Told(spy), QStringList{told});
  }

  // As a keyboard user presses a key: the focus on it, the space bar.
  void aKeyPressedByKeyboardTellsTheDisplay() {
    Form1& form = this->form();
    ClickKeys(form, {"1", "2", "+", "3"});
    QSignalSpy spy(&Announcement(), &zirkulon::ResultAnnouncement::Announced);
    QPushButton* equals = Key(form, "=");
    equals->setFocus();
    QTest::keyClick(equals, Qt::Key_Space);
    QCOMPARE(Told(spy), QStringList{"15"});
    QCOMPARE(QApplication::focusWidget(), equals);
  }

  // A refusal is read out with its box; the operand it leaves in the display is told once the
  // box is closed, never while it is open.
  // An operator key that meets the refusal waits for nothing: it is answered by the display alone.
  void aRefusalIsToldByItsBoxThenTheDisplay_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("refused_by");
    QTest::addColumn<QString>("box");
    QTest::newRow("division by zero")
        << QStringList{"7", "/", "0"} << QStringList{"7,", "Geteilt durch", "0,"} << "="
        << "Division durch Null ist nicht möglich";
    QTest::newRow("division by zero, refused by the next operator")
        << QStringList{"7", "/", "0"} << QStringList{"7,", "Geteilt durch", "0,"} << "+"
        << "Division durch Null ist nicht möglich";
    QTest::newRow("root of a negative number")
        << QStringList{"-", "8", "x^y", "0", ".", "5"}
        << QStringList{"Minus, -0,", "-8,", "Potenz", "0,", "Komma, 0,", "0,5"} << "="
        << "Wurzel aus negativer Zahl nicht möglich";
  }
  void aRefusalIsToldByItsBoxThenTheDisplay() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, told);
    QFETCH(QString, refused_by);
    QFETCH(QString, box);
    Form1& form = this->form();
    QSignalSpy spy(&Announcement(), &zirkulon::ResultAnnouncement::Announced);
    ClickKeys(form, keys);
    QCOMPARE(Told(spy), told);
    QStringList told_while_open;
    QObject listening;
    connect(&Announcement(), &zirkulon::ResultAnnouncement::Announced, &listening,
            [&](const QString& text) {
              if (QApplication::activeModalWidget() != nullptr) told_while_open << text;
            });
    watchdog().Expect();
    ClickKeys(form, {refused_by});
    QVERIFY(watchdog().Expected().seen);
    QCOMPARE(watchdog().Expected().text, box);
    QCOMPARE(told_while_open, QStringList{});
    // The display changed to the first operand, and that is told.
    QVERIFY(DisplayOf(form)->Text() != "0,");
    QCOMPARE(Told(spy), told + QStringList{DisplayOf(form)->Text()});
  }

  // Every search tells its sentence once, also the same one again, whatever starts it: from Qt
  // 6.8 on a search from the focused search box by the box's description, which screen readers
  // speak as it changes, else by an announcement. The box's description is the last sentence
  // either way. Typing tells nothing, as screen readers echo what is typed themselves.
  void everySearchTellsItsSentenceOnce() {
    Form1& form = this->form();
    QSignalSpy spy(&Announcement(), &zirkulon::ResultAnnouncement::Announced);
    QTest::keyClicks(SearchBox(), "14159");
    QCOMPARE(Told(spy), QStringList{});
    QCOMPARE(SearchBox()->accessibleDescription(), "");
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    // The second search leaves the description as it was, which screen readers then do not tell.
    QCOMPARE(Told(spy),
             kFocusedSearchBoxTellsItsDescription ? QStringList{kFound} : QStringList(2, kFound));
    QCOMPARE(SearchBox()->accessibleDescription(), kFound);
    spy.clear();
    QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
    QCOMPARE(Told(spy), QStringList{kFound});
    spy.clear();
    SearchBox()->setFocus();
    SearchBox()->SelectAll();
    QTest::keyClicks(SearchBox(), "9999999");
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    QCOMPARE(Told(spy),
             kFocusedSearchBoxTellsItsDescription ? QStringList{} : QStringList{kNotFound});
    QCOMPARE(SearchBox()->accessibleDescription(), kNotFound);
    spy.clear();
    // Enter in the display searches too, and is announced.
    DisplayOf(form)->setFocus();
    QTest::keyClick(DisplayOf(form), Qt::Key_Return);
    QCOMPARE(Told(spy), QStringList{kNotFound});
    QCOMPARE(SearchBox()->accessibleDescription(), kNotFound);
    QCOMPARE(SearchResult()->text(), kNotFound);
  }

  // The label shows a long sequence in full where it can, and holds all of it for screen readers;
  // what they are told names its start and its length.
  void aLongSequenceIsToldByItsStartAndLength() {
    SearchBox()->SetText(kLongSequence);
    QSignalSpy spy(&Announcement(), &zirkulon::ResultAnnouncement::Announced);
    QTest::mouseClick(Control<QPushButton>(form(), "Command1"), Qt::LeftButton);
    QCOMPARE(Told(spy), QStringList{kLongSequenceNotFoundSpoken});
    QCOMPARE(SearchBox()->accessibleDescription(), kLongSequenceNotFoundSpoken);
    QCOMPARE(SearchResult()->accessibleName(), NotFoundSentence(kLongSequence));
  }

  void typingIntoTheDisplayTellsNothing() {
    Form1& form = this->form();
    QSignalSpy spy(&Announcement(), &zirkulon::ResultAnnouncement::Announced);
    DisplayOf(form)->setFocus();
    QTest::keyClicks(DisplayOf(form), "123");
    QTest::keyClick(DisplayOf(form), Qt::Key_Backspace);
    QCOMPARE(Told(spy), QStringList{});
  }

  // Before Qt 6.8 the text is a label's in a notification of no name of its own, which appears
  // anew for each text, in a status bar, so that screen readers say no role word before each text,
  // and show the label in braille; both are hidden again at once, out of a screen reader's review
  // of what the window shows.
  void beforeQt68TheTextIsANotificationThatAppears() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8 sends an announcement, which only the AT-SPI test of the program receives");
#else
    Form1& form = this->form();
    auto* notice = Control<QWidget>(form, "ResultNotice");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->parent()->role(), QAccessible::StatusBar);
    QCOMPARE(accessible->parent()->parent()->object(), &form);
    for (QWidget* part : {notice, notice->parentWidget()}) {
      QCOMPARE(part->focusPolicy(), Qt::NoFocus);
      QVERIFY(part->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    QVERIFY(!notice->isVisible());  // nothing to tell yet
    int appeared = 0;
    struct ShowWatch : QObject {
      int* count;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++*count;
        return false;
      }
    } watch;
    watch.count = &appeared;
    notice->installEventFilter(&watch);
    // What screen readers find in the notification: no name, and one label with the text.
    const auto notice_text = [&] {
      QStringList labels;
      for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child->role() == QAccessible::StaticText) labels << child->text(QAccessible::Name);
      }
      return labels;
    };
    ClickKeys(form, {"1", "2", "+", "3", "="});
    QCOMPARE(appeared, 5);
    QCOMPARE(accessible->text(QAccessible::Name), "");
    QCOMPARE(notice_text(), QStringList{"15"});
    QVERIFY(!notice->isVisible());
    QVERIFY(accessible->state().invisible);
    QTest::keyClicks(SearchBox(), "14159");
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    QCOMPARE(appeared, 7);
    QCOMPARE(notice_text(), QStringList{kFound});
#endif
  }

  // The search box is read and edited through its accessible interface, and described by the
  // last search's sentence as it was spoken.
  void theSearchBoxIsDescribedByTheLastSentence() {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(SearchBox());
    QCOMPARE(box->text(QAccessible::Description), "");
    QTest::keyClicks(SearchBox(), "14159");
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    QCOMPARE(box->text(QAccessible::Description), kFound);
    QCOMPARE(box->text(QAccessible::Name), "Ziffernfolge");
    QCOMPARE(SearchBox()->toolTip(), "");
    QCOMPARE(SearchResult()->accessibleName(), kFound);

    QCOMPARE(box->role(), QAccessible::EditableText);
    QVERIFY(box->state().editable && box->state().focused && !box->state().multiLine);
    QAccessibleTextInterface* reading = box->textInterface();
    QVERIFY(reading != nullptr);
    QCOMPARE(box->text(QAccessible::Value), "14159");
    QCOMPARE(reading->characterCount(), 5);
    QCOMPARE(reading->text(1, 3), "41");
    QCOMPARE(reading->cursorPosition(), 5);
    int start = -1;
    int end = -1;
    QCOMPARE(reading->textAtOffset(2, QAccessible::CharBoundary, &start, &end), "1");
    QCOMPARE(start, 2);
    reading->setSelection(0, 1, 3);
    QCOMPARE(SearchBox()->SelectedText(), "41");
    QCOMPARE(reading->selectionCount(), 1);
    reading->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    reading->removeSelection(0);
    QCOMPARE(reading->selectionCount(), 0);
    reading->setCursorPosition(2);
    QCOMPARE(SearchBox()->CursorPosition(), 2);
    // A character's place, and the character at a place, on the screen.
    const QRect third = reading->characterRect(2);
    QVERIFY(!third.isEmpty());
    QVERIFY(QRect(SearchBox()->mapToGlobal(QPoint(0, 0)), SearchBox()->size()).contains(third));
    QVERIFY(reading->characterRect(1).right() < third.left() + 1);
    QCOMPARE(reading->offsetAtPoint(third.center()), 2);

    QAccessibleEditableTextInterface* editing = box->editableTextInterface();
    QVERIFY(editing != nullptr);
    editing->insertText(0, "9");
    QCOMPARE(SearchBox()->Text(), "914159");
    editing->deleteText(0, 1);
    QCOMPARE(SearchBox()->Text(), "14159");
    editing->replaceText(1, 4, "2");
    QCOMPARE(SearchBox()->Text(), "129");
    QVERIFY(SearchBox()->IsUndoAvailable());
    box->setText(QAccessible::Value, "3");
    QCOMPARE(SearchBox()->Text(), "3");
  }
};

QTEST_MAIN(FormAnnouncementTest)
#include "form_announcement_test.moc"
