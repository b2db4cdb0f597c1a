#pragma once

#include <QString>
#include <QStringView>
#include <limits>
#include <vector>

// The text of a one-line text box with its cursor, selection, length limit and undo history,
// without anything that shows it. Every edit touches only the characters it changes, so that a
// key costs the same on a text of 50,000 characters as on a short one.
namespace zirkulon {

class EditableText {
 public:
  // A program's text: it goes in whole, with the cursor at its end and no history to undo.
  void SetText(const QString& text);
  const QString& Text() const { return text_; }
  // Counts every change of the text, so that a watcher can tell one happened.
  quint64 Revision() const { return revision_; }

  // The most characters an edit may leave; a longer text is cut to it.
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

  // The user's edits. Typing and the deleting keys in a row undo together; a paste, a cut or a
  // cursor move starts a new step.
  void Type(QStringView typed);
  void Paste(QStringView pasted);
  void Backspace();
  void Delete();
  // Removes the selection as one step of its own (cut, the menu's delete).
  void RemoveSelection();
  // Replaces `length` characters at `start` (an input method's or a screen reader's edit).
  void Replace(qsizetype start, qsizetype length, QStringView text);

  void Undo();
  void Redo();
  bool IsUndoAvailable() const { return !undo_.empty(); }
  bool IsRedoAvailable() const { return !redo_.empty(); }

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

  // One user action: removes the selection, inserts what fits the limit, and records it.
  void Insert(QStringView inserted, Joining joining);
  void Remove(qsizetype from, qsizetype to, Joining joining);
  void Record(std::vector<Edit> edits, qsizetype cursor_before, qsizetype anchor_before,
              Joining joining);
  void Apply(const Edit& edit);
  void Unapply(const Edit& edit);

  QString text_;
  quint64 revision_ = 0;
  qsizetype max_length_ = std::numeric_limits<int>::max();
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  std::vector<UndoStep> undo_;
  std::vector<UndoStep> redo_;
  bool step_open_ = false;
};

}  // namespace zirkulon
