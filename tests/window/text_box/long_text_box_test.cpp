// The text box on its own: every editing behaviour of a text box, on a short text and on one of
// 50,000 characters, each beside a plain line edit that does the same, and where it draws each
// character.
#include "window/text_box/long_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegion>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <variant>

#include "tests/window/text_box/shown_box.h"
#include "window/editing/editable_text.h"
#include "window/editing/reading_piece.h"

using zirkulon::LongTextBox;
using zirkulon::test::kBoxKinds;
using zirkulon::test::LongText;
using zirkulon::test::ShortText;
using zirkulon::test::ShownBox;

namespace {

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
// Where the platform's text box itself differs between Qt versions or keyboards, the row states
// nothing and only the line edit beside the box tells what is right.
struct Outcome {
  At edit_at = End();
  qsizetype removed = 0;
  QString inserted = {};
  At cursor;
  std::optional<At> anchor = std::nullopt;  // none: no selection
  bool stated = true;
};
Outcome AsTheLineEdit() {
  Outcome outcome;
  outcome.stated = false;
  return outcome;
}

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
      // Left ends a selection at its start, or a character before its cursor where the keys are
      // Windows's (as offscreen).
      {"left with a selection",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 3), key(Qt::Key_Left)},
       AsTheLineEdit()},
      {"right with a selection",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 3), key(Qt::Key_Right)},
       AsTheLineEdit()},
      {"select all", Start(3), {key(QKS::SelectAll)}, {.cursor = End(), .anchor = Start()}},
      {"select all, then typing",
       Start(),
       {key(QKS::SelectAll), Typed{"5"}},
       {Start(), kAll, "5", End()}},
      {"word left from the end", End(), {key(QKS::MoveToPreviousWord)}, {.cursor = End(1)}},
      // On the long text the third step stops at the first reading piece's end.
      {"words right from the start",
       Start(),
       {key(QKS::MoveToNextWord, Qt::NoModifier, 3)},
       AsTheLineEdit()},
      {"words selected left from the end",
       End(),
       {key(QKS::SelectPreviousWord, Qt::NoModifier, 4)},
       AsTheLineEdit()},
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
      // Typing, Backspace and Delete each make undo steps of their own.
      {"typing, backspaces and typing undone in three steps",
       End(),
       {Typed{"xy"}, key(Qt::Key_Backspace, Qt::NoModifier, 2), Typed{"q"}, key(QKS::Undo),
        key(QKS::Undo), key(QKS::Undo)},
       {.cursor = End()}},
      {"backspaces and typing undone in two steps",
       End(),
       {key(Qt::Key_Backspace, Qt::NoModifier, 2), Typed{"9"}, key(QKS::Undo), key(QKS::Undo)},
       {.cursor = End()}},
      {"deletes and typing undone in two steps",
       End(),
       {key(Qt::Key_Home), key(QKS::Delete), key(QKS::Delete), Typed{"5"}, key(QKS::Undo),
        key(QKS::Undo)},
       {.cursor = Start()}},
      {"a backspace undone, the typing before it kept",
       End(),
       {Typed{"3"}, key(Qt::Key_Backspace), key(QKS::Undo)},
       {End(), 0, "3", End()}},
      {"a paste, typing and backspaces undone in three steps",
       End(),
       {Clipboard{"44"}, key(QKS::Paste), Typed{"x"}, key(Qt::Key_Backspace, Qt::NoModifier, 2),
        key(QKS::Undo), key(QKS::Undo), key(QKS::Undo)},
       {.cursor = End()}},
      {"a cut and the typing after it undone together",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 2), key(QKS::Cut), Typed{"x"}, key(QKS::Undo)},
       {.cursor = End(2), .anchor = End()}},
      {"a selection typed over and a backspace undone together",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 2), key(Qt::Key_Backspace), key(Qt::Key_Backspace),
        key(QKS::Undo)},
       {.cursor = End(2), .anchor = End()}},
      // Control with Backspace or Delete on a selection, taken from either of its ends.
      {"control+backspace on a selection made backwards",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 2), key(QKS::DeleteStartOfWord)},
       AsTheLineEdit()},
      {"control+backspace on a selection made forwards",
       Start(),
       {key(Qt::Key_Right, Qt::ShiftModifier, 2), key(QKS::DeleteStartOfWord)},
       AsTheLineEdit()},
      {"control+delete on a selection made backwards",
       End(),
       {key(Qt::Key_Left, Qt::ShiftModifier, 2), key(QKS::DeleteEndOfWord)},
       AsTheLineEdit()},
      {"control+delete on a selection made forwards",
       Start(),
       {key(Qt::Key_Right, Qt::ShiftModifier, 2), key(QKS::DeleteEndOfWord)},
       AsTheLineEdit()},
      {"control+shift+backspace at the start deletes the character after it",
       Start(),
       {key(Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier)},
       {Start(), 1, "", Start()}},
      {"backspace with meta",
       End(),
       {key(Qt::Key_Backspace, Qt::MetaModifier)},
       {End(1), 1, "", End()}},
      // Large edits leave no undo history; what is typed after them can be undone.
      {"a large paste deleted whole, then typing undone",
       End(),
       {Room{20000}, Clipboard{QString(20000, u'1')}, key(QKS::Paste), key(QKS::SelectAll),
        key(QKS::Delete), Typed{"12"}, key(QKS::Undo)},
       {Start(), kAll, "", Start()}},
      {"a large paste typed over, then typing undone",
       End(),
       {Room{20000}, Clipboard{QString(20000, u'1')}, key(QKS::Paste), key(QKS::SelectAll),
        Typed{"5"}, Typed{"12"}, key(QKS::Undo)},
       {Start(), kAll, "5", End()}},
  };
}

// The box keeps no undo history of an edit that changes more than EditableText::kLargeEdit
// characters, where a line edit keeps all; this makes the line edit forget its history after
// such an edit too, by giving it its text anew, so that the undo steps after it compare.
class ForgetsLargeEdits : public QObject {
 public:
  explicit ForgetsLargeEdits(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &ForgetsLargeEdits::AfterEdit);
  }

 protected:
  // What an edit may change is counted from the text as it is before each input event.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        undoing_ = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
        [[fallthrough]];
      }
      case QEvent::InputMethod:
      case QEvent::Drop:
        length_before_ = edit_->text().size();
        selected_before_ = edit_->selectionLength();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void AfterEdit(const QString& text) {
    // An edit removes the selection, or else what the text became shorter by, and inserts the
    // rest of the difference.
    const qsizetype removed = std::max(selected_before_, length_before_ - text.size());
    const qsizetype inserted = text.size() - length_before_ + removed;
    if (undoing_ || removed + inserted <= zirkulon::EditableText::kLargeEdit) return;
    const int cursor = edit_->cursorPosition();
    edit_->setText(text);
    edit_->setCursorPosition(cursor);
  }

  QLineEdit* edit_;
  qsizetype length_before_ = 0;
  qsizetype selected_before_ = 0;
  bool undoing_ = false;
};

// A plain line edit, in a window of its own, as the box is: of its size, font and alignment, with
// its text and its limit. A line edit cuts a text longer than its limit, so for such a text it
// has none, and the rows compare only what does not meet the limit. Its keys, mouse, clipboard
// and input method are the box's; it takes no focus, so that clicks on it leave the box's alone.
struct LineEditBeside {
  QWidget window;
  QLineEdit* edit = new QLineEdit(&window);
  explicit LineEditBeside(LongTextBox* box) {
    window.resize(box->window()->size());
    edit->setGeometry(box->geometry());
    edit->setFont(box->font());
    edit->setAlignment(box->Alignment());
    edit->setFocusPolicy(Qt::NoFocus);
    const QString& text = box->Text();
    edit->setMaxLength(text.size() <= box->MaxLength() ? static_cast<int>(box->MaxLength())
                                                       : std::numeric_limits<int>::max());
    edit->setText(text);
    edit->setCursorPosition(static_cast<int>(box->CursorPosition()));
    new ForgetsLargeEdits(edit);
    window.show();
  }
};

// What a text box shows of its state: its text, cursor and selection, and whether undo and redo
// are there.
struct BoxState {
  QString text;
  qsizetype cursor;
  qsizetype selection_start;  // -1 without a selection
  qsizetype selection_length;
  bool undo;
  bool redo;
  bool operator==(const BoxState&) const = default;
  QString Described() const {
    return QString("«%1» (%2 characters), cursor %3, selection %4+%5, undo %6, redo %7")
        .arg(text.size() > 30 ? "…" + text.right(30) : text)
        .arg(text.size())
        .arg(cursor)
        .arg(selection_start)
        .arg(selection_length)
        .arg(undo)
        .arg(redo);
  }
};
BoxState StateOf(const LongTextBox* box) {
  return {box->Text(),
          box->CursorPosition(),
          box->SelectionStart(),
          box->SelectionLength(),
          box->IsUndoAvailable(),
          box->IsRedoAvailable()};
}
// Two faults of a line edit's redo are not the box's: it can leave the cursor a character past the
// end (where typing then pads the text with a space), and, after a deleted word of one
// character, a selection without a start. The box keeps the cursor at the end and selects nothing.
BoxState StateOf(const QLineEdit* edit) {
  const QString text = edit->text();
  const bool selection = edit->selectionStart() >= 0;
  return {text,
          std::min<qsizetype>(edit->cursorPosition(), text.size()),
          edit->selectionStart(),
          selection ? edit->selectionLength() : 0,
          edit->isUndoAvailable(),
          edit->isRedoAvailable()};
}

// A point on the character at `position`, which must be in view: a click there puts the cursor
// before it.
QPoint PointAt(LongTextBox* box, qsizetype position) {
  const QRect character = box->CharacterRect(position);
  if (character.isEmpty()) qFatal("character %lld is not in view", qlonglong(position));
  return QPoint(character.left() + 1, character.center().y());
}
// The line edit tells only which position is nearest to a point: the point is found between the
// first place that gives `position` and the first that gives the one after it.
QPoint PointAt(QLineEdit* edit, qsizetype position) {
  edit->repaint();  // a line edit scrolls to its cursor as it paints
  const int y = edit->height() / 2;
  const auto first_giving = [&](qsizetype wanted) {
    int low = 0;
    int high = edit->width();
    while (low < high) {
      const int middle = (low + high) / 2;
      if (edit->cursorPositionAt(QPoint(middle, y)) < wanted) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  };
  const int from = first_giving(position);
  const int to = first_giving(position + 1);
  if (from >= to) qFatal("position %lld is not in view in the line edit", qlonglong(position));
  return QPoint((from + to - 1) / 2, y);
}

QString TextOf(const LongTextBox* box) {
  return box->Text();
}
QString TextOf(const QLineEdit* edit) {
  return edit->text();
}

void LetGrow(LongTextBox* box, qsizetype room) {
  box->SetMaxLength(box->Text().size() + room);
}
// A line edit sets its text anew for a new limit; its cursor and selection are put back.
void LetGrow(QLineEdit* edit, qsizetype room) {
  const int cursor = edit->cursorPosition();
  const int start = edit->selectionStart();
  const int end = edit->selectionEnd();
  edit->setMaxLength(static_cast<int>(edit->text().size() + room));
  if (start < 0) {
    edit->setCursorPosition(cursor);
  } else {
    const int anchor = cursor == start ? end : start;
    edit->setSelection(anchor, cursor - anchor);
  }
}

// Presses the left button at `from`, moves to `to` with it held, and lets go there.
void DragFromTo(QWidget* box, QPoint from, QPoint to) {
  QTest::mousePress(box, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, box->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(box, &move);
  QTest::mouseRelease(box, Qt::LeftButton, {}, to);
}

// Does as the user would to the box or to the line edit beside it.
// The one thing the box does otherwise than a line edit, on purpose: its word steps stop at the
// start of every reading piece that lies between two digits, counted from the text's start, where a
// line edit jumps to the word's end. Where a line edit's step from `from` to `line_edit_stop`
// crosses such a stop, the box stops at the first one.
bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}
bool IsPieceStop(const QString& text, qsizetype at) {
  return at > 0 && at < text.size() && IsDigit(text[at - 1]) && IsDigit(text[at]) &&
         at % zirkulon::kReadingPiece == 0;
}
qsizetype BoxWordStop(const QString& text, qsizetype from, qsizetype line_edit_stop) {
  if (line_edit_stop > from) {
    for (qsizetype at = from + 1; at < line_edit_stop; ++at) {
      if (IsPieceStop(text, at)) return at;
    }
  } else {
    for (qsizetype at = from - 1; at > line_edit_stop; --at) {
      if (IsPieceStop(text, at)) return at;
    }
  }
  return line_edit_stop;
}

// A word step of the cursor keys on a line edit, taken to where the box would stop.
bool IsWordStep(QKeySequence::StandardKey key) {
  return key == QKeySequence::MoveToNextWord || key == QKeySequence::MoveToPreviousWord ||
         key == QKeySequence::SelectNextWord || key == QKeySequence::SelectPreviousWord;
}
void StepAsTheBox(QLineEdit* edit, QKeySequence::StandardKey key) {
  const int from = edit->cursorPosition();
  // The selection's other end, where the cursor is one of its ends.
  int anchor = from;
  if (edit->hasSelectedText()) {
    anchor = edit->selectionStart() == from ? edit->selectionEnd() : edit->selectionStart();
  }
  QTest::keySequence(edit, key);
  const auto stop = static_cast<int>(BoxWordStop(edit->text(), from, edit->cursorPosition()));
  if (stop == edit->cursorPosition()) return;
  if (key == QKeySequence::SelectNextWord || key == QKeySequence::SelectPreviousWord) {
    edit->setSelection(anchor, stop - anchor);
  } else {
    edit->setCursorPosition(stop);
  }
}

template <class Box>
void Perform(Box* box, const Action& action) {
  const QString text = TextOf(box);
  if (const auto* keys = std::get_if<Keys>(&action)) {
    for (int i = 0; i < keys->times; ++i) {
      if (const auto* standard = std::get_if<QKeySequence::StandardKey>(&keys->key)) {
        if constexpr (std::is_same_v<Box, QLineEdit>) {
          if (IsWordStep(*standard)) {
            StepAsTheBox(box, *standard);
            continue;
          }
        }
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
    LetGrow(box, room->characters);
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

  // Every row on each kind of box, on the short and the long text, beside a line edit that is
  // given the same text and does the same: after each action, and after every undo step back and
  // every redo step on again from the end, the box's text, cursor, selection and undo are the
  // line edit's. Most rows also state what they leave.
  void editing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("row");
    const std::vector<Row> rows = Rows();
    for (int kind = 0; kind < static_cast<int>(std::size(kBoxKinds)); ++kind) {
      for (const auto& [length, text] : {std::pair("short", ShortText()), {"long", LongText()}}) {
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
          QTest::addRow("%s, %s, %s", kBoxKinds[kind].name, rows[row].name, length)
              << kind << text << row;
        }
      }
    }
  }
  void editing() {
    QFETCH(int, kind);
    QFETCH(QString, start);
    QFETCH(int, row);
    const std::vector<Row> rows = Rows();
    const Row& r = rows[row];
    ShownBox shown(start, kBoxKinds[kind]);
    LongTextBox* box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    box->SetCursorPosition(r.start_cursor.In(start));
    // Shown there before the user acts, as the user sees it.
    box->repaint();
    LineEditBeside beside(box);
    QLineEdit* edit = beside.edit;
    QVERIFY(QTest::qWaitForWindowExposed(&beside.window));
    const auto difference = [&](const QString& when) {
      const BoxState mine = StateOf(box);
      const BoxState line_edit = StateOf(edit);
      if (mine == line_edit) return QString();
      return QString("%1: the box has %2, a line edit %3")
          .arg(when, mine.Described(), line_edit.Described());
    };
    for (int i = 0; i < static_cast<int>(r.actions.size()); ++i) {
      Perform(box, r.actions[i]);
      Perform(edit, r.actions[i]);
      const QString different = difference(QString("after action %1").arg(i + 1));
      QVERIFY2(different.isEmpty(), qPrintable(different));
    }

    const Outcome& outcome = r.outcome;
    if (outcome.stated) {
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

    for (const QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo}) {
      const char* name = key == QKeySequence::Undo ? "undo" : "redo";
      const auto available = [&] {
        return key == QKeySequence::Undo ? box->IsUndoAvailable() || edit->isUndoAvailable()
                                         : box->IsRedoAvailable() || edit->isRedoAvailable();
      };
      for (int step = 1; available(); ++step) {
        QVERIFY2(step <= 20, name);
        Perform(box, Keys{key});
        Perform(edit, Keys{key});
        const QString different = difference(QString("after %1 step %2").arg(name).arg(step));
        QVERIFY2(different.isEmpty(), qPrintable(different));
      }
    }
  }

  // Ctrl+Right and Ctrl+Left from every position of a few texts go where a line edit's word steps
  // go: every space of Unicode's is a space, the backslash and the other marks of ASCII are
  // separators, the control characters count as spaces, and group separators split a number.
  void wordSteps_data() {
    constexpr qsizetype kPiece = zirkulon::kReadingPiece;
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("stops");  // Ctrl+Right's from the start; empty: not stated
    const struct {
      const char* name;
      QString text;
      QList<qsizetype> stops;
    } texts[] = {
        {"spaces and a backslash",
         QString::fromUtf16(u"a\\b c\u2009d\u2003e\u202Ff\u3000g\th"),
         {1, 2, 4, 6, 8, 10, 12, 14, 15}},
        {"digits with separators", "3,14159265358979323846 26433-83279/50288;41971 (69)", {}},
        {"group separators in numbers",
         QString::fromUtf16(u"1\u2009234\u2009567,891\u202F011 + 12\u00A0345"),
         {}},
        {"control characters and other spaces",
         QString::fromUtf16(u"x\u0001y\u001Fq\u0085z\u2028w\u2029v\u00A0u\u200Bt\r\ns"),
         {}},
        {"accents and a surrogate pair", QString::fromUtf16(u"a\u0301b \U0001F600c.d\u0308 e"), {}},
        // Runs of digits are crossed in reading pieces, counted from the text's start: a step
        // stops where a piece starts between two digits, also in a run behind a letter.
        {"long runs of digits",
         "3," + QString(2 * kPiece + 20, '7') + " " + QString(kPiece + 1, '1') + " " +
             QString(kPiece, '2') + " x" + QString(kPiece + 5, '5'),
         {1, 2, kPiece, 2 * kPiece, 2 * kPiece + 23, 3 * kPiece, 3 * kPiece + 25, 4 * kPiece,
          4 * kPiece + 26, 5 * kPiece, 5 * kPiece + 32}},
    };
    for (int kind = 0; kind < static_cast<int>(std::size(kBoxKinds)); ++kind) {
      for (const auto& [name, text, stops] : texts) {
        QTest::addRow("%s, %s", kBoxKinds[kind].name, name) << kind << text << stops;
      }
    }
  }
  void wordSteps() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, stops);
    ShownBox shown(text, kBoxKinds[kind]);
    LongTextBox* box = shown.box;
    LineEditBeside beside(box);
    QLineEdit* edit = beside.edit;
    QStringList wrong;
    for (qsizetype from = 0; from <= text.size(); ++from) {
      for (const bool forwards : {true, false}) {
        box->SetCursorPosition(from);
        QTest::keySequence(
            box, forwards ? QKeySequence::MoveToNextWord : QKeySequence::MoveToPreviousWord);
        edit->setCursorPosition(static_cast<int>(from));
        forwards ? edit->cursorWordForward(false) : edit->cursorWordBackward(false);
        edit->setCursorPosition(static_cast<int>(BoxWordStop(text, from, edit->cursorPosition())));
        if (box->CursorPosition() != edit->cursorPosition()) {
          wrong << QString("%1 %2: %3, a line edit %4")
                       .arg(forwards ? "on from" : "back from")
                       .arg(from)
                       .arg(box->CursorPosition())
                       .arg(edit->cursorPosition());
        }
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    if (stops.isEmpty()) return;
    box->SetCursorPosition(0);
    QList<qsizetype> stopped;
    for (int step = 0; step < stops.size(); ++step) {
      QTest::keySequence(box, QKeySequence::MoveToNextWord);
      stopped << box->CursorPosition();
    }
    QCOMPARE(stopped, stops);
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

  // Each character's box, which screen readers are told as its place, is where it is drawn:
  // every character in view has a box that holds its ink, the boxes follow each other, and no ink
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

    QRegion boxes;
    QList<int> in_view;
    QRect previous;
    for (int offset = 0; offset < text.size(); ++offset) {
      const QRect character = box->CharacterRect(offset);
      if (character.isEmpty()) continue;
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
};

QTEST_MAIN(LongTextBoxTest)
#include "long_text_box_test.moc"
