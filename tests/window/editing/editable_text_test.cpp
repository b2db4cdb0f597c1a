// The text boxes' editing model on its own, without a window: what each command does to the text,
// the cursor and the selection, and what it reports of it.
#include "window/editing/editable_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace zirkulon {
namespace {

using Step = std::function<void(EditableText&)>;

Step Run(EditCommand command, int times = 1) {
  return [command, times](EditableText& text) {
    for (int i = 0; i < times; ++i) text.Run(command);
  };
}
Step Type(const QString& typed) {
  return [typed](EditableText& text) { text.Type(typed); };
}
Step Paste(const QString& pasted) {
  return [pasted](EditableText& text) { text.Paste(pasted); };
}
Step Select(qsizetype start, qsizetype length) {
  return [start, length](EditableText& text) { text.SetSelection(start, length); };
}
Step Limit(qsizetype max_length) {
  return [max_length](EditableText& text) { text.SetMaxLength(max_length); };
}
Step Replace(qsizetype start, qsizetype length, const QString& with) {
  return [start, length, with](EditableText& text) { text.Replace(start, length, with); };
}
Step SelectWordAt(qsizetype position) {
  return [position](EditableText& text) { text.SelectWordAt(position); };
}
// Takes the report so far, so that the row's report tells only of the steps after it.
Step Reported() {
  return [](EditableText& text) { text.TakeChange(); };
}

// The stretch a report names: at `at`, `removed` gave way to `inserted`.
struct Stretch {
  qsizetype at;
  QString removed;
  QString inserted;
};

struct CommandRow {
  const char* name;
  qsizetype start_cursor;
  std::vector<Step> steps;
  QString text;
  qsizetype cursor;
  qsizetype anchor;
  std::optional<Stretch> reported;  // none: the text did not change
};

// Every row starts from this text, set as the program sets it, with the cursor where it says.
const QString kStart = "3,14 -7,5";

std::vector<CommandRow> CommandRows() {
  using C = EditCommand;
  return {
      {"typing at the end", 9, {Type("98")}, "3,14 -7,598", 11, 11, Stretch{9, "", "98"}},
      {"typing over a selection",
       9,
       {Select(6, 3), Type("0")},
       "3,14 -0",
       7,
       7,
       Stretch{6, "7,5", "0"}},
      {"backspace", 9, {Run(C::kDeletePreviousCharacter)}, "3,14 -7,", 8, 8, Stretch{8, "5", ""}},
      {"backspace on a selection",
       9,
       {Select(0, 2), Run(C::kDeletePreviousCharacter)},
       "14 -7,5",
       0,
       0,
       Stretch{0, "3,", ""}},
      {"delete at the start",
       0,
       {Run(C::kDeleteNextCharacter)},
       ",14 -7,5",
       0,
       0,
       Stretch{0, "3", ""}},
      {"right ends a selection at its end",
       9,
       {Select(4, -3), Run(C::kMoveToNextCharacter)},
       kStart,
       4,
       4,
       std::nullopt},
      {"left ends a selection at its start",
       9,
       {Select(1, 3), Run(C::kMoveToPreviousCharacter)},
       kStart,
       1,
       1,
       std::nullopt},
      {"left without a selection",
       9,
       {Run(C::kMoveToPreviousCharacter, 2)},
       kStart,
       7,
       7,
       std::nullopt},
      {"words right from the start", 0, {Run(C::kMoveToNextWord, 3)}, kStart, 5, 5, std::nullopt},
      {"a word left from the end", 9, {Run(C::kMoveToPreviousWord)}, kStart, 8, 8, std::nullopt},
      {"a separator is a word of its own",
       5,
       {Run(C::kSelectNextWord)},
       kStart,
       6,
       5,
       std::nullopt},
      {"a word selected backwards", 4, {Run(C::kSelectPreviousWord)}, kStart, 2, 4, std::nullopt},
      {"shift+right, twice", 0, {Run(C::kSelectNextCharacter, 2)}, kStart, 2, 0, std::nullopt},
      {"shift+left, twice", 9, {Run(C::kSelectPreviousCharacter, 2)}, kStart, 7, 9, std::nullopt},
      {"select to the start", 9, {Run(C::kSelectToStart)}, kStart, 0, 9, std::nullopt},
      {"select to the end", 2, {Run(C::kSelectToEnd)}, kStart, 9, 2, std::nullopt},
      {"select all", 3, {Run(C::kSelectAll)}, kStart, 9, 0, std::nullopt},
      {"home drops the selection",
       9,
       {Run(C::kSelectAll), Run(C::kMoveToStart)},
       kStart,
       0,
       0,
       std::nullopt},
      {"end", 0, {Run(C::kMoveToEnd)}, kStart, 9, 9, std::nullopt},
      {"a word deleted backwards",
       9,
       {Run(C::kDeleteToPreviousWord)},
       "3,14 -7,",
       8,
       8,
       Stretch{8, "5", ""}},
      {"a word deleted forwards",
       2,
       {Run(C::kDeleteToNextWord)},
       "3,-7,5",
       2,
       2,
       Stretch{2, "14 ", ""}},
      {"typing undone",
       9,
       {Type("1"), Type("2"), Reported(), Run(C::kUndo)},
       kStart,
       9,
       9,
       Stretch{9, "12", ""}},
      {"typing and deleting in a row undo apart",
       9,
       {Type("6"), Run(C::kDeletePreviousCharacter, 2), Reported(), Run(C::kUndo)},
       "3,14 -7,56",
       10,
       10,
       Stretch{8, "", "56"}},
      {"a cursor move ends an undo step",
       9,
       {Type("1"), Run(C::kMoveToStart), Type("2"), Reported(), Run(C::kUndo)},
       "3,14 -7,51",
       0,
       0,
       Stretch{0, "2", ""}},
      {"a paste is an undo step of its own",
       9,
       {Type("1"), Paste("44"), Reported(), Run(C::kUndo)},
       "3,14 -7,51",
       10,
       10,
       Stretch{10, "44", ""}},
      {"undone and redone",
       9,
       {Type("12"), Run(C::kUndo), Reported(), Run(C::kRedo)},
       "3,14 -7,512",
       11,
       11,
       Stretch{9, "", "12"}},
      {"undo puts the selection back",
       9,
       {Select(2, 2), Type("0"), Reported(), Run(C::kUndo)},
       kStart,
       4,
       2,
       Stretch{2, "0", "14"}},
      {"a paste is cut to the room left",
       9,
       {Limit(11), Paste("12345")},
       "3,14 -7,512",
       11,
       11,
       Stretch{9, "", "12"}},
      {"a paste over a selection is cut to the room it frees",
       9,
       {Limit(9), Select(6, 3), Paste("12345")},
       "3,14 -123",
       9,
       9,
       Stretch{6, "7,5", "123"}},
      {"a limit is not met by half a surrogate pair",
       9,
       {Limit(10), Paste(QString::fromUcs4(U"\U0001F600"))},
       kStart,
       9,
       9,
       std::nullopt},
      {"a text longer than the limit takes no typing",
       9,
       {Limit(4), Type("1")},
       kStart,
       9,
       9,
       std::nullopt},
      {"a screen reader's edit",
       0,
       {Replace(2, 2, "71")},
       "3,71 -7,5",
       4,
       4,
       Stretch{2, "14", "71"}},
      {"a screen reader's edit and the typing after it undo apart",
       0,
       {Replace(2, 2, "71"), Type("8"), Reported(), Run(C::kUndo)},
       "3,71 -7,5",
       4,
       4,
       Stretch{4, "8", ""}},
      {"a double-click's word", 0, {SelectWordAt(3)}, kStart, 4, 2, std::nullopt},
      {"edits apart are one stretch",
       9,
       {Run(C::kMoveToStart), Type("0"), Run(C::kMoveToEnd), Type("9")},
       "03,14 -7,59",
       11,
       11,
       Stretch{0, kStart, "03,14 -7,59"}},
      {"edits apart are one stretch, the later one first",
       0,
       {Run(C::kMoveToEnd), Type("9"), Run(C::kMoveToStart), Type("0")},
       "03,14 -7,59",
       1,
       1,
       Stretch{0, kStart, "03,14 -7,59"}},
  };
}

TEST(EditableText, CommandsChangeTheTextAndReportIt) {
  for (const CommandRow& row : CommandRows()) {
    SCOPED_TRACE(row.name);
    EditableText text;
    text.SetText(kStart, row.start_cursor);
    text.TakeChange();
    for (const Step& step : row.steps) step(text);
    EXPECT_EQ(text.Text(), row.text);
    EXPECT_EQ(text.Cursor(), row.cursor);
    EXPECT_EQ(text.Anchor(), row.anchor);

    const TextChange change = text.TakeChange();
    EXPECT_EQ(change.cursor, row.cursor);
    EXPECT_EQ(change.anchor, row.anchor);
    EXPECT_FALSE(change.set_whole);
    EXPECT_EQ(change.text_changed, row.reported.has_value());
    if (row.reported) {
      EXPECT_EQ(change.at, row.reported->at);
      EXPECT_EQ(change.removed, row.reported->removed);
      EXPECT_EQ(change.inserted, row.reported->inserted);
    }
    // Nothing happened since: the next report is empty and starts where this one ended.
    const TextChange next = text.TakeChange();
    EXPECT_TRUE(next.IsEmpty());
    EXPECT_EQ(next.cursor_before, row.cursor);
    EXPECT_EQ(next.anchor_before, row.anchor);
  }
}

TEST(EditableText, AReportSaysWhereTheCursorAndTheSelectionWere) {
  EditableText text;
  text.SetText(kStart, 9);
  text.TakeChange();
  text.SetSelection(2, 2);
  TextChange change = text.TakeChange();
  EXPECT_EQ(change.cursor_before, 9);
  EXPECT_EQ(change.anchor_before, 9);
  EXPECT_TRUE(change.CursorMoved());
  EXPECT_TRUE(change.SelectionChanged());
  // The same selection from its other end is no change of the selection.
  text.SetSelection(4, -2);
  change = text.TakeChange();
  EXPECT_TRUE(change.CursorMoved());
  EXPECT_FALSE(change.SelectionChanged());
  // Nor is a cursor move without a selection before or after.
  text.MoveCursor(0, false);
  text.TakeChange();
  text.MoveCursor(3, false);
  change = text.TakeChange();
  EXPECT_TRUE(change.CursorMoved());
  EXPECT_FALSE(change.SelectionChanged());
  EXPECT_FALSE(change.IsEmpty());
  EXPECT_FALSE(change.marked);
  // A move that keeps the anchor, as Shift with a cursor key, is reported as such, also where it
  // takes the selection back to nothing; a selection set whole is not one.
  text.Run(EditCommand::kSelectNextCharacter);
  EXPECT_TRUE(text.TakeChange().marked);
  text.Run(EditCommand::kSelectPreviousCharacter);
  change = text.TakeChange();
  EXPECT_TRUE(change.marked);
  EXPECT_TRUE(change.SelectionChanged());
  text.SetSelection(0, 4);
  EXPECT_FALSE(text.TakeChange().marked);
  text.Run(EditCommand::kMoveToEnd);
  EXPECT_FALSE(text.TakeChange().marked);
}

// A program's text goes in whole with its cursor, as one change that is no edit, past the limit.
TEST(EditableText, AProgramsTextIsOneChangeThatCannotBeUndone) {
  EditableText text;
  text.SetMaxLength(5);
  text.SetText(kStart, 9);
  text.TakeChange();
  text.Type(u"1");  // no room
  text.SetSelection(0, 1);
  text.Run(EditCommand::kDeleteNextCharacter);
  ASSERT_TRUE(text.IsUndoAvailable());
  text.TakeChange();

  const QString pi = "3,14159265358979";
  text.SetText(pi, 0);
  EXPECT_EQ(text.Text(), pi);
  EXPECT_FALSE(text.IsUndoAvailable());
  const TextChange change = text.TakeChange();
  EXPECT_TRUE(change.set_whole);
  EXPECT_TRUE(change.text_changed);
  EXPECT_EQ(change.at, 0);
  EXPECT_EQ(change.removed, ",14 -7,5");
  EXPECT_EQ(change.inserted, pi);
  EXPECT_EQ(change.cursor_before, 0);
  EXPECT_EQ(change.cursor, 0);
  EXPECT_EQ(change.anchor, 0);
  // The cursor goes where the program says, within the text.
  text.SetText("12", 7);
  EXPECT_EQ(text.Cursor(), 2);
}

// The program's text again, as a key that leaves the display as it was gives it: the cursor goes
// where the program says, the report tells of no text change, and what was typed stays undoable.
TEST(EditableText, TheSameTextAgainOnlyMovesTheCursor) {
  EditableText text;
  text.SetText("12,", 3);
  text.Type(u"5");
  text.TakeChange();
  text.SetText("12,5", 0);
  const TextChange change = text.TakeChange();
  EXPECT_FALSE(change.text_changed);
  EXPECT_FALSE(change.set_whole);
  EXPECT_TRUE(change.CursorMoved());
  EXPECT_EQ(change.cursor, 0);
  ASSERT_TRUE(text.IsUndoAvailable());
  text.Run(EditCommand::kUndo);
  EXPECT_EQ(text.Text(), "12,");
}

// A limit below the text's length leaves it whole but drops what could be undone; a limit that
// the text keeps to drops nothing.
TEST(EditableText, ALowerLimitDropsTheHistory) {
  EditableText text;
  text.SetText(kStart, 9);
  text.Type(u"1");
  text.Run(EditCommand::kMoveToStart);
  text.Type(u"2");
  text.Run(EditCommand::kUndo);
  ASSERT_TRUE(text.IsUndoAvailable());
  ASSERT_TRUE(text.IsRedoAvailable());
  text.SetMaxLength(10);  // just the length: nothing dropped
  EXPECT_TRUE(text.IsUndoAvailable());
  EXPECT_TRUE(text.IsRedoAvailable());
  text.TakeChange();
  text.SetMaxLength(9);
  EXPECT_EQ(text.Text(), kStart + "1");
  EXPECT_FALSE(text.IsUndoAvailable());
  EXPECT_FALSE(text.IsRedoAvailable());
  EXPECT_TRUE(text.TakeChange().IsEmpty());
  text.SetMaxLength(100);
  EXPECT_FALSE(text.IsUndoAvailable());
}

// The program's text may be longer than the limit (π's places with a digit typed on the
// calculator after them): it is never cut, deleting works, and typing and pasting add nothing
// while the text is as long as the limit or longer.
TEST(EditableText, ATextAtOrOverTheLimitTakesNoTypingButDeletes) {
  const QString over = "3," + QString(49998, u'1') + "7";
  EditableText text;
  text.SetMaxLength(50000);
  text.SetText(over, over.size());
  ASSERT_EQ(text.Text(), over);
  text.Type(u"8");
  text.Paste(u"8");
  EXPECT_EQ(text.Text(), over);
  // A selection typed over goes, and what is typed finds no room.
  text.SetSelection(0, 1);
  text.Type(u"5");
  EXPECT_EQ(text.Text(), over.mid(1));
  text.Run(EditCommand::kUndo);
  EXPECT_EQ(text.Text(), over);
  text.Run(EditCommand::kMoveToEnd);
  text.Run(EditCommand::kDeletePreviousCharacter);
  EXPECT_EQ(text.Text().size(), 50000);
  text.Type(u"9");  // at the limit: nothing
  EXPECT_EQ(text.Text(), over.left(50000));
  text.Run(EditCommand::kDeletePreviousCharacter);
  text.Run(EditCommand::kDeletePreviousCharacter);
  text.Type(u"456");  // room for two
  EXPECT_EQ(text.Text(), over.left(49998) + "45");
  // Undo brings back what was there, past the limit too.
  text.Run(EditCommand::kUndo);
  text.Run(EditCommand::kUndo);
  EXPECT_EQ(text.Text(), over);
}

// An edit counts what it removes and what it inserts: more than kLargeEdit together drops the
// history, also when neither alone is that large.
TEST(EditableText, ALargeEditCountsWhatItRemovesAndInserts) {
  const qsizetype half = EditableText::kLargeEdit / 2;
  for (const qsizetype inserted : {half, half + 1}) {
    EditableText text;
    text.SetText(QString(half, u'1'), 0);
    text.Type(u"2");
    text.SetSelection(1, half);
    text.Paste(QString(inserted, u'3'));
    EXPECT_EQ(text.IsUndoAvailable(), inserted == half) << inserted;
    text.Run(EditCommand::kUndo);
    EXPECT_EQ(text.Text(),
              inserted == half ? "2" + QString(half, u'1') : "2" + QString(inserted, u'3'));
  }
}

// Each edit removes what redo could bring back; undo and redo walk the steps in order.
TEST(EditableText, UndoAndRedoWalkTheSteps) {
  EditableText text;
  text.SetText("", 0);
  text.Type(u"1");
  text.Paste(u"23");
  text.Type(u"4");
  text.Run(EditCommand::kUndo);
  text.Run(EditCommand::kUndo);
  EXPECT_EQ(text.Text(), "1");
  text.Run(EditCommand::kRedo);
  EXPECT_EQ(text.Text(), "123");
  text.Type(u"9");
  EXPECT_FALSE(text.IsRedoAvailable());
  text.Run(EditCommand::kUndo);
  text.Run(EditCommand::kUndo);
  text.Run(EditCommand::kUndo);
  EXPECT_EQ(text.Text(), "");
  EXPECT_FALSE(text.IsUndoAvailable());
  text.Run(EditCommand::kUndo);  // nothing left: no change
  EXPECT_EQ(text.Text(), "");
}

// A letter with 40 combining marks is one character to every step; Backspace takes the marks one
// at a time, as a text box does.
TEST(EditableText, ALetterWithFortyMarksStepsAsOne) {
  const QString marked = "a" + QString(40, QChar(0x0301));
  EditableText text;
  text.SetText("x" + marked + "y", 1);
  text.Run(EditCommand::kMoveToNextCharacter);
  EXPECT_EQ(text.Cursor(), 42);
  text.Run(EditCommand::kMoveToPreviousCharacter);
  EXPECT_EQ(text.Cursor(), 1);
  text.Run(EditCommand::kSelectNextCharacter);
  EXPECT_EQ(text.SelectedText(), marked);
  text.Run(EditCommand::kMoveToEnd);
  text.Run(EditCommand::kSelectPreviousCharacter);
  text.Run(EditCommand::kSelectPreviousCharacter);
  EXPECT_EQ(text.SelectedText(), marked + "y");
  text.Run(EditCommand::kMoveToPreviousCharacter);  // to the selection's start
  text.Run(EditCommand::kDeleteNextCharacter);
  EXPECT_EQ(text.Text(), "xy");
  text.Run(EditCommand::kUndo);
  text.MoveCursor(42, false);
  text.Run(EditCommand::kDeletePreviousCharacter);
  EXPECT_EQ(text.Text(), "x" + marked.left(40) + "y");
}

}  // namespace
}  // namespace zirkulon
