// What screen readers read and edit of a text box, through the accessible text and editable-text
// interfaces the program gives it: the whole text, the caret, the selection, each character's
// place on the screen, and their edits, also where they name places outside the text.
#include "window/accessibility/text_box_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>
#include <functional>

#include "tests/window/text_box/shown_box.h"
#include "window/accessibility/accessible_interfaces.h"
#include "window/text_box/long_text_box.h"

using zirkulon::LongTextBox;
using zirkulon::test::LongText;
using zirkulon::test::ShortText;
using zirkulon::test::ShownBox;

namespace {

void CompareCharacterPlaces(LongTextBox* box) {
  QAccessibleTextInterface* reading = QAccessible::queryAccessibleInterface(box)->textInterface();
  QCOMPARE(reading->characterCount(), box->Text().size());
  int in_view = 0;
  for (int offset = 0; offset < reading->characterCount(); ++offset) {
    const QRect drawn = box->CharacterRect(offset);
    const QRect told = reading->characterRect(offset);
    if (drawn.isEmpty()) {
      QVERIFY2(told.isEmpty(), qPrintable(QString::number(offset)));
    } else {
      ++in_view;
      QCOMPARE(told, QRect(box->mapToGlobal(drawn.topLeft()), drawn.size()));
    }
  }
  QVERIFY(in_view > 0);
  // A point outside the box is no place of the text.
  QCOMPARE(reading->offsetAtPoint(box->mapToGlobal(QPoint(-5, -5))), -1);
}

}  // namespace

class TextBoxAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    // As the window does before it makes its text boxes.
    zirkulon::InstallAccessibleInterfaces();
  }

  // The place of each character that screen readers are told is the box's own, on the screen:
  // where the box draws it (the text box tests check that), and none for one out of view; on a
  // short and a long text, at either end.
  void characterPlacesAreTheBoxs() {
    for (const QString& text : {ShortText(), LongText()}) {
      for (const qsizetype cursor : {qsizetype{0}, text.size()}) {
        ShownBox shown(text);
        shown.box->SetCursorPosition(cursor);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        CompareCharacterPlaces(shown.box);
        if (QTest::currentTestFailed()) return;
      }
    }
  }

  void accessibleTextIsTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << ShortText();
    QTest::newRow("long") << LongText();
  }
  void accessibleTextIsTheWholeText() {
    QFETCH(QString, text);
    ShownBox shown(text);
    LongTextBox* box = shown.box;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), "Anzeige");
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QVERIFY(accessible->state().editable);
    QVERIFY(accessible->state().focused);
    QAccessibleTextInterface* reading = accessible->textInterface();
    QVERIFY(reading != nullptr);
    QCOMPARE(reading->characterCount(), text.size());
    QCOMPARE(reading->text(0, reading->characterCount()), text);
    QCOMPARE(reading->cursorPosition(), text.size());

    box->SetSelection(1, 3);
    QCOMPARE(reading->selectionCount(), 1);
    int start = 0;
    int end = 0;
    reading->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 4);
    reading->setSelection(0, 2, 5);
    QCOMPARE(box->SelectedText(), text.mid(2, 3));
    reading->removeSelection(0);
    QCOMPARE(reading->selectionCount(), 0);
    reading->setCursorPosition(1);
    QCOMPARE(box->CursorPosition(), 1);

    // Characters in view have their place on the screen, and the place leads back to them.
    const QRect character = reading->characterRect(1);
    QVERIFY(!character.isEmpty());
    QCOMPARE(reading->offsetAtPoint(character.center()), 1);
    QVERIFY(reading->characterRect(reading->characterCount() - 1).isEmpty() == (text.size() > 20));
    QCOMPARE(reading->textAtOffset(3, QAccessible::CharBoundary, &start, &end), text.mid(3, 1));

    QAccessibleEditableTextInterface* editing = accessible->editableTextInterface();
    QVERIFY(editing != nullptr);
    editing->insertText(0, "12");
    QCOMPARE(box->Text(), "12" + text);
    editing->deleteText(0, 2);
    editing->replaceText(text.size() - 3, text.size(), "9");
    QCOMPARE(box->Text(), text.left(text.size() - 3) + "9");
  }

  // A screen reader's edits and moves that name places outside the text do what they name within
  // it: both ends are moved into the text, an end before the start meets it, and what is then
  // empty deletes nothing.
  void accessibleCallsOutOfRangeStayInTheText() {
    using Editing = QAccessibleEditableTextInterface;
    using Reading = QAccessibleTextInterface;
    const struct {
      const char* name;
      std::function<void(Reading*, Editing*)> call;
      QString text;
      int cursor;
      int selection_start;  // -1 for none
      int selection_end;
    } rows[] = {
        {"a deletion from before the start", [](Reading*, Editing* e) { e->deleteText(-4, 2); },
         "14 -7,5", 0, -1, -1},
        {"a deletion past the end", [](Reading*, Editing* e) { e->deleteText(6, 40); }, "3,14 -", 6,
         -1, -1},
        {"a deletion that ends before it starts", [](Reading*, Editing* e) { e->deleteText(5, 2); },
         "3,14 -7,5", 9, -1, -1},
        {"a deletion wholly past the end", [](Reading*, Editing* e) { e->deleteText(20, 30); },
         "3,14 -7,5", 9, -1, -1},
        {"a replacement from before the start",
         [](Reading*, Editing* e) { e->replaceText(-3, 1, "x"); }, "x,14 -7,5", 1, -1, -1},
        {"a replacement past the end", [](Reading*, Editing* e) { e->replaceText(8, 99, "0"); },
         "3,14 -7,0", 9, -1, -1},
        {"an insertion before the start", [](Reading*, Editing* e) { e->insertText(-5, "1"); },
         "13,14 -7,5", 1, -1, -1},
        {"an insertion past the end", [](Reading*, Editing* e) { e->insertText(99, "1"); },
         "3,14 -7,51", 10, -1, -1},
        {"a selection from before the start",
         [](Reading* r, Editing*) { r->setSelection(0, -2, 3); }, "3,14 -7,5", 3, 0, 3},
        {"a selection past the end", [](Reading* r, Editing*) { r->setSelection(0, 6, 50); },
         "3,14 -7,5", 9, 6, 9},
        {"the cursor before the start", [](Reading* r, Editing*) { r->setCursorPosition(-3); },
         "3,14 -7,5", 0, -1, -1},
        {"the cursor past the end", [](Reading* r, Editing*) { r->setCursorPosition(1000); },
         "3,14 -7,5", 9, -1, -1},
        {"a selection that ends before it starts: none",
         [](Reading* r, Editing*) { r->setSelection(0, 5, 2); }, "3,14 -7,5", 5, -1, -1},
        {"a stretch scrolled into view: the cursor at its start",
         [](Reading* r, Editing*) { r->scrollToSubstring(2, 6); }, "3,14 -7,5", 2, -1, -1},
    };
    for (const auto& row : rows) {
      ShownBox shown(ShortText());
      LongTextBox* box = shown.box;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
      row.call(accessible->textInterface(), accessible->editableTextInterface());
      QVERIFY2(box->Text() == row.text, qPrintable(QString("%1: %2").arg(row.name, box->Text())));
      QVERIFY2(box->CursorPosition() == row.cursor, row.name);
      QVERIFY2(box->SelectionStart() == row.selection_start, row.name);
      QVERIFY2(box->SelectionStart() + box->SelectionLength() == row.selection_end, row.name);
    }
  }
};

QTEST_MAIN(TextBoxAccessibleTest)
#include "text_box_accessible_test.moc"
