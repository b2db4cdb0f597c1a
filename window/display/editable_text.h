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
  kMoveToPreviousCharacter,
  kMoveToNextCharacter,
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
  kDeleteToPreviousWord,
  kDeleteToNextWord,
  kUndo,
  kRedo,
};

class EditableText {
 public:
  // The history keeps what each step removed and inserted; an edit of more characters than this
  // would keep them for as long as the text lives, so it is not undoable and drops the history
  // before it. Smaller edits, typing among them, stay undoable.
  static constexpr qsizetype kLargeEdit = 1000;

  // A program's text, with the cursor at `cursor`: nothing before it can be undone, and the limit
  // does not cut it.
  void SetText(const QString& text, qsizetype cursor);
  const QString& Text() const { return text_; }

  // The most characters typing and pasting may leave. The text is not cut to it; a limit below
  // its length makes it a text the user could not have typed, which, as the program's texts,
  // cannot be undone.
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

  // The user's edits. Typing and the deleting keys in a row undo together; a paste, a cut or a
  // cursor move starts a new step.
  void Type(QStringView typed);
  void Paste(QStringView pasted);
  // Removes the selection as one step of its own (cut, the menu's delete).
  void RemoveSelection();
  // Replaces `length` characters at `start` (an input method's or a screen reader's edit).
  void Replace(qsizetype start, qsizetype length, QStringView text);

  bool IsUndoAvailable() const { return !undo_.empty(); }
  bool IsRedoAvailable() const { return !redo_.empty(); }

  // What the commands since the previous call did; the next report starts from here.
  TextChange TakeChange();

 private:
  struct Edit {
    qsizetype at;
    QString removed;
    QString inserted;
  };
  struct UndoStep {
    std::vector<Edit> edits;
    qsizetype cursor_before, anchor_before, cursor_after, anchor_after;
  };
  enum class Joining { kJoinsTyping, kStandsAlone };

  void Backspace();
  void Delete();
  void Undo();
  void Redo();
  // One user action: removes the selection, inserts what fits the limit, and records it.
  void Insert(QStringView inserted, Joining joining);
  void Remove(qsizetype from, qsizetype to, Joining joining);
  void Record(std::vector<Edit> edits, qsizetype cursor_before, qsizetype anchor_before,
              Joining joining);
  void Apply(const Edit& edit);
  void Unapply(const Edit& edit);
  // Every change of the text goes through here, which notes it in the report.
  void ReplaceStretch(qsizetype at, qsizetype length, const QString& inserted);
  void NoteReplacement(qsizetype at, qsizetype length, qsizetype inserted_length);
  void ClearHistory();

  QString text_;
  qsizetype max_length_ = std::numeric_limits<int>::max();
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  std::vector<UndoStep> undo_;
  std::vector<UndoStep> redo_;
  bool step_open_ = false;

  // The report being gathered, and where its changed stretch ends in the text as it is now.
  TextChange change_;
  qsizetype changed_end_ = 0;
};

}  // namespace zirkulon
