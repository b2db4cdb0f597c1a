#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <limits>
#include <vector>

// The text of a one-line text box with its cursor, selection, length limit and undo history,
// without anything that shows it. An edit copies only the characters it removes and inserts, and
// the text reports what its commands did, so that what shows it follows without comparing texts.
namespace zirkulon {

// What the commands since the previous report did to the text, the cursor and the selection.
struct TextChange {
  // One stretch holds every change of the text: at `at`, `removed` gave way to `inserted`.
  bool text_changed = false;
  qsizetype at = 0;
  QString removed;
  QString inserted;
  // The text was set whole, as the program sets it, rather than edited by the user.
  bool set_whole = false;
  // The cursor moved with the selection held at its anchor, as Shift with a cursor key moves it.
  bool marked = false;
  // Where the cursor and the selection's anchor were before the commands, and are after them.
  qsizetype cursor_before = 0;
  qsizetype anchor_before = 0;
  qsizetype cursor = 0;
  qsizetype anchor = 0;

  bool CursorMoved() const { return cursor != cursor_before; }
  // Two empty selections are the same, wherever the cursor is.
  bool SelectionChanged() const {
    const bool had_selection = cursor_before != anchor_before;
    if (had_selection != (cursor != anchor)) return true;
    return had_selection && (std::min(cursor_before, anchor_before) != std::min(cursor, anchor) ||
                             std::max(cursor_before, anchor_before) != std::max(cursor, anchor));
  }
  bool IsEmpty() const { return !text_changed && !CursorMoved() && !SelectionChanged(); }
};

// What the editing keys ask of the text. The key table says which key gives which.
enum class EditCommand {
  // Left and Right: with a selection the cursor goes to its start or end.
  kMoveToPreviousCharacter,
  kMoveToNextCharacter,
  // Left and Right where the platform's keys are Windows's: a character from the cursor, also
  // with a selection.
  kStepToPreviousCharacter,
  kStepToNextCharacter,
  kMoveToPreviousWord,
  kMoveToNextWord,
  kMoveToStart,
  kMoveToEnd,
  kSelectPreviousCharacter,
  kSelectNextCharacter,
  kSelectPreviousWord,
  kSelectNextWord,
  kSelectToStart,
  kSelectToEnd,
  kSelectAll,
  // Backspace: the selection, or else one code point before the cursor.
  kDeletePreviousCharacter,
  // Delete: the selection, or else the character after the cursor.
  kDeleteNextCharacter,
  // Control+Backspace and Control+Delete: the cursor goes a word back or on, selecting, and what
  // is then selected goes. With a selection the word step is taken from its cursor end, or, from
  // Qt 6.7 on, the selection goes as it is: as the platform's text box does with the same Qt.
  kDeleteToPreviousWord,
  kDeleteToNextWord,
  // Backspace with Control and more (Control+Shift+Backspace): the cursor goes a word back,
  // selecting, and then Delete takes the selection, or else the character after the cursor.
  kSelectPreviousWordAndDelete,
  kUndo,
  kRedo,
};

class EditableText {
 public:
  // An edit that changes more characters than this, removed and inserted together, leaves no undo
  // history: the history keeps the characters each edit changed, and would keep a large paste's
  // for as long as the text lives. Smaller edits, typing among them, stay undoable.
  static constexpr qsizetype kLargeEdit = 1000;

  // A program's text, with the cursor at `cursor`: nothing before it can be undone, and the limit
  // does not cut it. The same text again only moves the cursor, and what was typed before stays
  // undoable; the report tells which it was.
  void SetText(const QString& text, qsizetype cursor);
  const QString& Text() const { return text_; }

  // The most characters typing and pasting may leave: while the text is as long or longer, they
  // add nothing. The text is not cut to it; a limit below its length makes it a text the user
  // could not have typed, which, as the program's texts, cannot be undone.
  void SetMaxLength(qsizetype max_length);
  qsizetype MaxLength() const { return max_length_; }

  qsizetype Cursor() const { return cursor_; }
  // Where the selection started; the cursor is its other end.
  qsizetype Anchor() const { return anchor_; }
  bool HasSelection() const { return cursor_ != anchor_; }
  qsizetype SelectionStart() const { return std::min(cursor_, anchor_); }
  qsizetype SelectionEnd() const { return std::max(cursor_, anchor_); }
  QString SelectedText() const;

  // Moves the cursor; with `mark` the selection reaches from where it was anchored.
  void MoveCursor(qsizetype position, bool mark);
  // Selects `length` characters from `start`, backwards for a negative length.
  void SetSelection(qsizetype start, qsizetype length);
  void SelectAll() { SetSelection(0, text_.size()); }
  // Selects the word at `position`, without the spaces after it.
  void SelectWordAt(qsizetype position);

  void Run(EditCommand command);

  // The user's edits, grouped into undo steps as the platform's text box groups them: typing,
  // Backspace and Delete in a row each make a step of their own, a cursor move ends a step, and a
  // selection that typing or a deleting key removes goes with the edit that follows it.

  // Typing, and text dropped on the box.
  void Type(QStringView typed);
  // A paste, also over a selection, is a step of its own.
  void Paste(QStringView pasted);
  // Removes the selection as a step of its own (the menu's delete; a cut is Delete on it).
  void RemoveSelection();
  // What an input method commits: it replaces `replacement_length` characters from
  // `replacement_start` on, counted from the cursor, and goes with the typing around it.
  void CommitInput(qsizetype replacement_start, qsizetype replacement_length, QStringView commit);
  // Replaces `length` characters at `start` as a step of its own (a screen reader's edit).
  void Replace(qsizetype start, qsizetype length, QStringView text);

  bool IsUndoAvailable() const { return done_ > 0; }
  bool IsRedoAvailable() const { return done_ < history_.size(); }

  // What the commands since the previous call did; the next report starts from here.
  TextChange TakeChange();

 private:
  // What an entry of the history did, in the order the steps' ends are told by.
  enum class EntryKind { kSeparator, kInsert, kRemoveBackward, kRemoveForward, kRemoveSelection };
  // The characters that one kind of edit inserted or removed in a row at `at`, or a separator
  // that ends an undo step. `cursor` and `anchor` are, for a removed selection, the selection as
  // it was, and for a separator, where the cursor stood when the edit after it began.
  struct HistoryEntry {
    EntryKind kind;
    qsizetype at;
    QString characters;
    qsizetype cursor;
    qsizetype anchor;
  };

  // One command, inside the action Run makes of it.
  void RunCommand(EditCommand command);
  void Backspace();
  void Delete();
  void DeleteByWord(qsizetype word_end);
  void Undo();
  void Redo();
  // The parts of an edit, each noted in the history: they leave the cursor at the change.
  void RemoveSelectedText();
  void InsertText(QStringView inserted);
  void Note(EntryKind kind, qsizetype at, const QString& characters, qsizetype cursor,
            qsizetype anchor);
  // The next edit starts a new undo step.
  void Separate() { separator_pending_ = true; }
  // Starts and ends a user's action: an action that changed too much drops the history.
  void BeginAction() { action_characters_ = 0; }
  void EndAction();
  // Whether undo stops after undoing an entry of the kind `undone`, with `next` before it: between
  // typing, Backspace, Delete and separators, but not after a removed selection until a
  // separator. And whether redo stops after `redone`, with `next` after it: after a separator,
  // and between typing, Backspace and Delete.
  static bool EndsUndoStep(EntryKind undone, EntryKind next);
  static bool EndsRedoStep(EntryKind redone, EntryKind next);
  // Every change of the text goes through here, which notes it in the report.
  void ReplaceStretch(qsizetype at, qsizetype length, QStringView inserted);
  void NoteReplacement(qsizetype at, qsizetype length, qsizetype inserted_length);
  void ClearHistory();

  QString text_;
  qsizetype max_length_ = std::numeric_limits<int>::max();
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  // The entries before `done_` are done and can be undone; the rest can be redone.
  std::vector<HistoryEntry> history_;
  size_t done_ = 0;
  bool separator_pending_ = false;
  qsizetype action_characters_ = 0;

  // The report being gathered, and where its changed stretch ends in the text as it is now.
  TextChange change_;
  qsizetype changed_end_ = 0;
};

}  // namespace zirkulon
