// The display's text box on its own: every editing behaviour of a text box, on a short text and
// on one of 50,000 characters, and what a screen reader reads of it.
#include "window/display/long_text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QRegion>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>
#include <variant>

#include "window/display/display_set_up.h"

using zirkulon::LongTextBox;

namespace {

// The two texts every editing row runs on. Both end in a word of their own, " -7,5", and start
// with "3,": the long one has 49,993 digits between, the short one two.
QString ShortText() {
  return "3,14 -7,5";
}
QString LongText() {
  QString digits;
  for (int i = 0; i < 49993; ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
  return "3," + digits + " -7,5";
}

// A position in a text: so many characters from its start, or back from its end.
struct At {
  qsizetype from_start = 0;
  qsizetype back_from_end = -1;
  qsizetype In(const QString& text) const {
    return back_from_end >= 0 ? text.size() - back_from_end : from_start;
  }
};
At Start(qsizetype offset = 0) {
  return {offset, -1};
}
At End(qsizetype back = 0) {
  return {0, back};
}

// One thing the user does.
struct Keys {  // a standard key, or a key with modifiers, pressed so many times
  std::variant<QKeySequence::StandardKey, Qt::Key> key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  int times = 1;
};
struct Typed {
  QString text;
};
struct Click {
  At at;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
struct DoubleClick {
  At at;
};
struct TripleClick {
  At at;
};
struct Drag {
  At from, to;
};
// Presses on a character and drags straight up or down, out of the box.
struct DragOut {
  At from;
  enum { kUp, kDown } way;
};
struct Clipboard {  // puts this text on the clipboard
  QString text;
};
struct Room {  // lets the text grow by this many characters at most
  qsizetype characters;
};
struct Composed {  // an input method composes `preedit`, then commits `commit`
  QString preedit;
  QString commit;
};
struct Dropped {  // text dragged from another program and dropped on a character
  At at;
  QString text;
};
using Action = std::variant<Keys, Typed, Click, DoubleClick, TripleClick, Drag, DragOut, Clipboard,
                            Room, Composed, Dropped>;

// What is left: the start text with one stretch replaced, the cursor, and the selection's anchor.
struct Outcome {
  At edit_at = End();
  qsizetype removed = 0;
  QString inserted = {};
  At cursor;
  std::optional<At> anchor = std::nullopt;  // none: no selection
};

struct Row {
  const char* name;
  At start_cursor;
  std::vector<Action> actions;
  Outcome outcome;
};

// The whole text's length, to remove it all.
constexpr qsizetype kAll = -1;

std::vector<Row> Rows() {
  using QKS = QKeySequence;
  const auto key = [](auto k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1) {
    return Keys{k, m, times};
  };
  return {
      {"typing at the end", End(), {Typed{"98"}}, {End(), 0, "98", End()}},
      {"typing at the start", Start(), {Typed{"12"}}, {Start(), 0, "12", Start(2)}},
      {"typing over a selection",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 3), Typed{"0"}},
       {End(3), 3, "0", End()}},
      {"backspace at the end", End(), {key(Qt::Key_Backspace)}, {End(1), 1, "", End()}},
      {"delete at the start", Start(), {key(QKS::Delete)}, {Start(), 1, "", Start()}},
      {"left twice, then typing",
       End(),
       {key(Qt::Key_Left, Qt::NoModifier, 2), Typed{"8"}},
       {End(2), 0, "8", End(2)}},
      {"right from the start",
       Start(),
       {key(Qt::Key_Right, Qt::NoModifier, 3)},
       {.cursor = Start(3)}},
      {"home", End(), {key(Qt::Key_Home)}, {.cursor = Start()}},
      {"end", Start(), {key(Qt::Key_End)}, {.cursor = End()}},
      {"shift+end from the start",
       Start(),
       {key(Qt::Key_End, Qt::ShiftModifier)},
       {.cursor = End(), .anchor = Start()}},
      {"shift+home from the end",
       End(),
       {key(Qt::Key_Home, Qt::ShiftModifier)},
       {.cursor = Start(), .anchor = End()}},
      {"shift+left three times",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 3)},
       {.cursor = End(3), .anchor = End()}},
      {"left ends a selection at its start",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 3), key(Qt::Key_Left)},
       {.cursor = End(3)}},
      {"select all", Start(3), {key(QKS::SelectAll)}, {.cursor = End(), .anchor = Start()}},
      {"select all, then typing",
       Start(),
       {key(QKS::SelectAll), Typed{"5"}},
       {Start(), kAll, "5", End()}},
      {"word left from the end", End(), {key(QKS::MoveToPreviousWord)}, {.cursor = End(1)}},
      {"words right from the start",
       Start(),
       {key(QKS::MoveToNextWord, Qt::NoModifier, 3)},
       {.cursor = End(4)}},
      {"a word deleted backwards", End(), {key(QKS::DeleteStartOfWord)}, {End(1), 1, "", End()}},
      {"cut all, paste it back",
       End(),
       {key(QKS::SelectAll), key(QKS::Cut), key(QKS::Paste)},
       {.cursor = End()}},
      {"copy the start, paste it at the end",
       Start(),
       {key(Qt::Key_Right, Qt::ShiftModifier, 2), key(QKS::Copy), key(Qt::Key_End),
        key(QKS::Paste)},
       {End(), 0, "3,", End()}},
      {"typing undone", End(), {Typed{"12"}, key(QKS::Undo)}, {.cursor = End()}},
      {"typing undone and redone",
       End(),
       {Typed{"12"}, key(QKS::Undo), key(QKS::Redo)},
       {End(), 0, "12", End()}},
      {"a cursor move ends an undo step",
       End(),
       {Typed{"1"}, key(Qt::Key_Home), Typed{"2"}, key(QKS::Undo)},
       {End(), 0, "1", Start()}},
      {"a paste undone",
       End(),
       {Clipboard{"444"}, key(QKS::Paste), key(QKS::Undo)},
       {.cursor = End()}},
      {"click", Start(), {Click{Start(1)}}, {.cursor = Start(1)}},
      {"click near the end", End(), {Click{End(1)}}, {.cursor = End(1)}},
      {"shift+click",
       Start(),
       {Click{Start(2), Qt::ShiftModifier}},
       {.cursor = Start(2), .anchor = Start()}},
      {"double-click selects the digits",
       Start(),
       {DoubleClick{Start(3)}},
       {.cursor = End(5), .anchor = Start(2)}},
      {"triple-click selects all",
       Start(),
       {TripleClick{Start(3)}},
       {.cursor = End(), .anchor = Start()}},
      {"drag", Start(), {Drag{Start(1), Start(3)}}, {.cursor = Start(3), .anchor = Start(1)}},
      {"a drag up out of the box selects to the start",
       End(),
       {DragOut{End(3), DragOut::kUp}},
       {.cursor = Start(), .anchor = End(3)}},
      {"a drag down out of the box selects to the end",
       Start(),
       {DragOut{Start(2), DragOut::kDown}},
       {.cursor = End(), .anchor = Start(2)}},
      {"a drag up from within a selection",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 4), DragOut{End(2), DragOut::kUp}},
       {.cursor = Start(), .anchor = End(2)}},
      {"a drag down from within a selection",
       Start(),
       {key(Qt::Key_Right, Qt::ShiftModifier, 4), DragOut{Start(2), DragOut::kDown}},
       {.cursor = End(), .anchor = Start(2)}},
      {"typing stops at the limit", End(), {Room{1}, Typed{"789"}}, {End(), 0, "7", End()}},
      {"a paste is cut to the room left",
       End(),
       {Room{2}, Clipboard{"12345"}, key(QKS::Paste)},
       {End(), 0, "12", End()}},
      {"a paste over a selection is cut to the room it frees",
       End(),
       {Room{0}, Clipboard{"12345"}, key(Qt::Key_Left, Qt::ShiftModifier, 3), key(QKS::Paste)},
       {End(3), 3, "123", End()}},
      {"an input method's dead key",
       End(),
       {Composed{QString(QChar(0xB4)), "é"}},
       {End(), 0, "é", End()}},
      {"text dropped near the start",
       Start(),
       {Dropped{Start(1), "xy"}},
       {Start(1), 0, "xy", Start(3)}},
      {"a drop is cut to the room left",
       End(),
       {Room{1}, Dropped{End(1), "xy"}},
       {End(1), 0, "x", End(1)}},
  };
}

// The display's size, 169 by 33 pixels, and its look.
struct ShownBox {
  QWidget window;
  LongTextBox* box = new LongTextBox(&window);
  explicit ShownBox(const QString& text) {
    window.resize(250, 80);
    box->setGeometry(40, 20, 169, 33);
    zirkulon::SetUpDisplay(box);
    box->setAccessibleName(QStringLiteral("Anzeige"));
    box->SetText(text);
    window.show();
    box->setFocus();
  }
};

// The middle of the character at `position`, which must be in view.
QPoint PointAt(LongTextBox* box, qsizetype position) {
  const QRect character = box->CharacterRect(position);
  if (character.isEmpty()) qFatal("character %lld is not in view", qlonglong(position));
  return QPoint(character.left() + 1, character.center().y());
}

// Presses the left button at `from`, moves to `to` with it held, and lets go there.
void DragFromTo(LongTextBox* box, QPoint from, QPoint to) {
  QTest::mousePress(box, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, box->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(box, &move);
  QTest::mouseRelease(box, Qt::LeftButton, {}, to);
}

void Perform(LongTextBox* box, const Action& action) {
  const QString text = box->Text();
  if (const auto* keys = std::get_if<Keys>(&action)) {
    for (int i = 0; i < keys->times; ++i) {
      if (const auto* standard = std::get_if<QKeySequence::StandardKey>(&keys->key)) {
        QTest::keySequence(box, *standard);
      } else {
        QTest::keyClick(box, std::get<Qt::Key>(keys->key), keys->modifiers);
      }
    }
  } else if (const auto* typed = std::get_if<Typed>(&action)) {
    QTest::keyClicks(box, typed->text);
  } else if (const auto* click = std::get_if<Click>(&action)) {
    QTest::mouseClick(box, Qt::LeftButton, click->modifiers, PointAt(box, click->at.In(text)));
  } else if (const auto* double_click = std::get_if<DoubleClick>(&action)) {
    const QPoint at = PointAt(box, double_click->at.In(text));
    QTest::mouseClick(box, Qt::LeftButton, {}, at);
    QTest::mouseDClick(box, Qt::LeftButton, {}, at);
  } else if (const auto* triple_click = std::get_if<TripleClick>(&action)) {
    const QPoint at = PointAt(box, triple_click->at.In(text));
    QTest::mouseClick(box, Qt::LeftButton, {}, at);
    QTest::mouseDClick(box, Qt::LeftButton, {}, at);
    QTest::mouseClick(box, Qt::LeftButton, {}, at);
  } else if (const auto* drag = std::get_if<Drag>(&action)) {
    DragFromTo(box, PointAt(box, drag->from.In(text)), PointAt(box, drag->to.In(text)));
  } else if (const auto* drag_out = std::get_if<DragOut>(&action)) {
    const QPoint from = PointAt(box, drag_out->from.In(text));
    DragFromTo(box, from, QPoint(from.x(), drag_out->way == DragOut::kUp ? -5 : box->height() + 5));
  } else if (const auto* clipboard = std::get_if<Clipboard>(&action)) {
    QGuiApplication::clipboard()->setText(clipboard->text);
  } else if (const auto* room = std::get_if<Room>(&action)) {
    box->SetMaxLength(text.size() + room->characters);
  } else if (const auto* dropped = std::get_if<Dropped>(&action)) {
    QMimeData data;
    data.setText(dropped->text);
    const QPoint at = PointAt(box, dropped->at.In(text));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
  } else if (const auto* composed = std::get_if<Composed>(&action)) {
    QInputMethodEvent preedit(composed->preedit, {});
    QApplication::sendEvent(box, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(composed->commit);
    QApplication::sendEvent(box, &commit);
  }
}

}  // namespace

class LongTextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void editing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("row");
    const std::vector<Row> rows = Rows();
    for (const auto& [length, text] : {std::pair("short", ShortText()), {"long", LongText()}}) {
      for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        QTest::addRow("%s, %s", rows[row].name, length) << text << row;
      }
    }
  }
  void editing() {
    QFETCH(QString, start);
    QFETCH(int, row);
    const std::vector<Row> rows = Rows();
    const Row& r = rows[row];
    ShownBox shown(start);
    LongTextBox* box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    box->SetCursorPosition(r.start_cursor.In(start));
    // Shown there before the user acts, as the user sees it.
    box->repaint();
    for (const Action& action : r.actions) Perform(box, action);

    const Outcome& outcome = r.outcome;
    const qsizetype at = outcome.edit_at.In(start);
    const qsizetype removed = outcome.removed == kAll ? start.size() : outcome.removed;
    const QString expected = QString(start).replace(at, removed, outcome.inserted);
    QCOMPARE(box->Text().size(), expected.size());
    QVERIFY2(box->Text() == expected, qPrintable(box->Text().right(20)));
    QCOMPARE(box->CursorPosition(), outcome.cursor.In(expected));
    if (outcome.anchor) {
      const qsizetype anchor = outcome.anchor->In(expected);
      QCOMPARE(box->SelectionStart(), std::min(anchor, box->CursorPosition()));
      QCOMPARE(box->SelectionLength(), std::abs(anchor - box->CursorPosition()));
    } else {
      QVERIFY2(!box->HasSelectedText(), qPrintable(box->SelectedText().left(20)));
    }
    // Whatever was done, the cursor is in view.
    box->repaint();
    const QRect strip = box->TextStrip();
    const QRect cursor = box->CursorRect();
    QVERIFY2(cursor.center().x() >= strip.left() - 1 && cursor.center().x() <= strip.right() + 1,
             qPrintable(QString("cursor at %1 in %2..%3")
                            .arg(cursor.center().x())
                            .arg(strip.left())
                            .arg(strip.right())));
  }

  // A step never splits a surrogate pair nor a letter from its accent; Backspace takes one code
  // point at a time, as a text box does, so that an accent can be taken off.
  void stepsKeepCharactersWhole_data() {
    QTest::addColumn<QString>("before");  // ahead of the test characters
    QTest::newRow("short") << QString();
    QTest::newRow("long") << QString(49990, u'1');
  }
  void stepsKeepCharactersWhole() {
    QFETCH(QString, before);
    const QString accented = QStringLiteral("a\u0301");      // a with a combining acute
    const QString emoji = QString::fromUcs4(U"\U0001F600");  // a surrogate pair
    ShownBox shown(before + accented + emoji + "c");
    LongTextBox* box = shown.box;
    const qsizetype base = before.size();
    box->SetCursorPosition(base);
    QList<qsizetype> stops;
    for (int step = 0; step < 3; ++step) {
      QTest::keyClick(box, Qt::Key_Right);
      stops << box->CursorPosition() - base;
    }
    QCOMPARE(stops, (QList<qsizetype>{2, 4, 5}));
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);  // the pair, whole
    QCOMPARE(box->Text().mid(base), accented + "c");
    QTest::keyClick(box, Qt::Key_Backspace);  // only the accent
    QCOMPARE(box->Text().mid(base), "ac");
    box->SetText(before + accented + emoji);
    box->SetCursorPosition(base);
    QTest::keyClick(box, Qt::Key_Delete);  // the letter with its accent
    QCOMPARE(box->Text().mid(base), emoji);
    // A limit is not met by half a pair.
    box->SetMaxLength(box->Text().size() + 1);
    QGuiApplication::clipboard()->setText(emoji);
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->Text().mid(base), emoji);
  }

  void signalsTellEditsApartFromTheProgramsTexts() {
    ShownBox shown("12");
    LongTextBox* box = shown.box;
    QSignalSpy edited(box, &LongTextBox::TextEdited);
    QSignalSpy changed(box, &LongTextBox::TextChanged);
    QSignalSpy returned(box, &LongTextBox::ReturnPressed);
    box->SetText(LongText());
    QCOMPARE(edited.count(), 0);
    QCOMPARE(changed.count(), 1);
    QTest::keyClicks(box, "9");
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.last().first().toString(), LongText() + "9");
    QTest::keyClick(box, Qt::Key_Left);  // a move is no edit
    QCOMPARE(edited.count(), 1);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(returned.count(), 2);
    QCOMPARE(box->Text(), LongText() + "9");
  }

  // Drops the history after an edit of more than 1,000 characters, as the search box does.
  void largeEditsLeaveNoUndoHistory() {
    ShownBox shown(ShortText());
    LongTextBox* box = shown.box;
    QTest::keyClicks(box, "1");
    QVERIFY(box->IsUndoAvailable());
    QGuiApplication::clipboard()->setText(QString(1001, u'7'));
    QTest::keySequence(box, QKeySequence::Paste);
    QVERIFY(!box->IsUndoAvailable());
    QGuiApplication::clipboard()->setText(QString(1000, u'7'));
    QTest::keySequence(box, QKeySequence::Paste);
    QVERIFY(box->IsUndoAvailable());
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(box->Text(), ShortText() + "1" + QString(1001, u'7'));
    box->SetText(ShortText());  // a program's text cannot be undone
    QVERIFY(!box->IsUndoAvailable());
  }

  // At either end of a long text, only what is in view is laid out, and it is what a text box
  // would show there.
  void longTextShowsItsEnds() {
    ShownBox shown(LongText());
    LongTextBox* box = shown.box;
    const QRect strip = box->TextStrip();
    const int y = strip.center().y();
    const qsizetype last = box->Text().size() - 1;
    box->repaint();
    QCOMPARE(box->CursorPositionAt(QPoint(strip.right(), y)), box->Text().size());
    QVERIFY(box->CursorPositionAt(QPoint(strip.left(), y)) > box->Text().size() - 20);
    QVERIFY(box->CharacterRect(0).isEmpty());
    // The text ends at the strip's right edge, with only the cursor after it.
    QVERIFY2(std::abs(box->CharacterRect(last).right() - strip.right()) <= 2,
             qPrintable(QString::number(box->CharacterRect(last).right() - strip.right())));
    box->SetCursorPosition(0);
    box->repaint();
    QCOMPARE(box->CursorPositionAt(QPoint(strip.left(), y)), 0);
    QVERIFY(box->CursorPositionAt(QPoint(strip.right(), y)) < 20);
    QCOMPARE(box->CharacterRect(0).left(), strip.left());
    QVERIFY(box->CharacterRect(last).isEmpty());
  }

  // What screen readers are told of each character's place is where it is drawn: every character
  // in view has a box on the screen that holds its ink, the boxes follow each other, and no ink
  // lies outside them. Characters out of view have none.
  void characterBoxesHoldWhatIsDrawn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("at_start");
    QTest::newRow("short") << ShortText() << false;
    QTest::newRow("long, at its start") << LongText() << true;
    QTest::newRow("long, at its end") << LongText() << false;
  }
  void characterBoxesHoldWhatIsDrawn() {
    QFETCH(QString, text);
    QFETCH(bool, at_start);
    ShownBox shown(text);
    LongTextBox* box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (at_start) box->SetCursorPosition(0);
    box->clearFocus();  // no cursor drawn among the glyphs
    const QImage image = box->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect strip = box->TextStrip();
    // Ink: a pixel of the text's colour rather than of the background, in the strip.
    const auto inked = [&](QPoint pixel) { return qGray(image.pixel(pixel)) < 96; };
    const auto pixels_of = [&](const QRect& rect) {
      const QRect in_strip = rect.intersected(strip);
      return QRect((QPointF(in_strip.topLeft()) * scale).toPoint(),
                   (QSizeF(in_strip.size()) * scale).toSize());
    };

    QAccessibleTextInterface* reading = QAccessible::queryAccessibleInterface(box)->textInterface();
    QRegion boxes;
    QList<int> in_view;
    QRect previous;
    for (int offset = 0; offset < reading->characterCount(); ++offset) {
      const QRect on_screen = reading->characterRect(offset);
      if (on_screen.isEmpty()) continue;
      const QRect character(box->mapFromGlobal(on_screen.topLeft()), on_screen.size());
      QVERIFY2(character.intersects(box->rect()), qPrintable(QString::number(offset)));
      QCOMPARE(character.top(), strip.top());
      QCOMPARE(character.height(), strip.height());
      if (!previous.isNull()) {
        QVERIFY2(std::abs(character.left() - (previous.right() + 1)) <= 1,
                 qPrintable(QString("%1 after %2").arg(character.left()).arg(previous.right())));
      }
      previous = character;
      in_view << offset;
      // A glyph cut by the strip's edge may show too little to tell.
      const bool mostly_in_view = 2 * character.intersected(strip).width() >= character.width();
      if (mostly_in_view) {
        // A space's box holds none of its neighbours' ink, but for a shaded edge pixel.
        const bool space = text[offset].isSpace();
        const QRect pixels = pixels_of(space ? character.adjusted(1, 0, -1, 0) : character);
        bool has_ink = false;
        for (int x = pixels.left(); x <= pixels.right() && !has_ink; ++x) {
          for (int y = pixels.top(); y <= pixels.bottom() && !has_ink; ++y) {
            has_ink = inked(QPoint(x, y));
          }
        }
        QVERIFY2(
            has_ink != space,
            qPrintable(QString("%1 in the box of %2").arg(has_ink ? "ink" : "no ink").arg(offset)));
      }
      // Edge pixels of a glyph, shaded in part, may fall on either side of a box's border.
      boxes += character.adjusted(-1, 0, 1, 0);
    }
    // Only what is in view, and all of it.
    QVERIFY(!in_view.isEmpty());
    QVERIFY(in_view.size() < 30);
    QCOMPARE(in_view.last() - in_view.first() + 1, in_view.size());
    if (text.size() < 20) QCOMPARE(in_view.size(), text.size());
    if (at_start) QCOMPARE(in_view.first(), 0);
    if (!at_start) QCOMPARE(in_view.last(), text.size() - 1);
    const QRect pixels = pixels_of(strip);
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const QPoint logical = (QPointF(x, y) / scale).toPoint();
        QVERIFY2(!inked(QPoint(x, y)) || boxes.contains(logical),
                 qPrintable(QString("ink at %1,%2 outside the boxes").arg(x).arg(y)));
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
};

QTEST_MAIN(LongTextBoxTest)
#include "long_text_box_test.moc"
