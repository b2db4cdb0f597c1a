#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "window/editing/editable_text.h"
#include "window/text_box/key_table.h"
#include "window/text_box/visible_line.h"

class QMenu;
class QStyleOptionFrame;

namespace zirkulon {

// A one-line text box for texts of any length: it keeps the whole text but lays out and paints
// only the part in view, so that showing the text costs the same at 50,000 characters as at two;
// an edit costs about what it changes, a word step what it crosses. It edits and looks as the
// platform's own text box does: the keys, the mouse, the X11 selection, undo, the standard
// context menu in Qt's own words, input methods and the style's frame. The text and its edits
// are the model's (EditableText); the box shows them and tells of each change from the model's
// report, which it also hands on whole (Changed), for screen readers.
class LongTextBox : public QWidget {
  Q_OBJECT

 public:
  // How a change came about: by a command of the user or the program, or with the focus, as the
  // keyboard brings it in and the whole text is selected.
  enum class ChangeCause { kCommand, kFocusIn };

  explicit LongTextBox(QWidget* parent = nullptr);

  // A program's text with the cursor at `cursor`, told as one change: nothing before it can be
  // undone, and the limit does not cut it. The same text again only moves the cursor, and what the
  // user typed before stays undoable. True when the text changed.
  bool SetText(const QString& text, qsizetype cursor);
  bool SetText(const QString& text) { return SetText(text, text.size()); }
  const QString& Text() const { return model_.Text(); }
  // The most characters typing and pasting may leave; a text the program set may be longer.
  void SetMaxLength(qsizetype max_length);
  qsizetype MaxLength() const { return model_.MaxLength(); }
  void SetAlignment(Qt::Alignment alignment);
  Qt::Alignment Alignment() const { return alignment_; }

  qsizetype CursorPosition() const { return model_.Cursor(); }
  void SetCursorPosition(qsizetype position);
  bool HasSelectedText() const { return model_.HasSelection(); }
  QString SelectedText() const { return model_.SelectedText(); }
  qsizetype SelectionStart() const { return model_.HasSelection() ? model_.SelectionStart() : -1; }
  qsizetype SelectionLength() const { return model_.SelectionEnd() - model_.SelectionStart(); }
  void SetSelection(qsizetype start, qsizetype length);
  void SelectAll();
  void Deselect();
  // Replaces `length` characters at `start` as the user would (a screen reader's edit).
  void ReplaceText(qsizetype start, qsizetype length, const QString& text);

  void Cut();
  void Copy() const;
  void Paste();
  // Removes the selected text, as the menu's "Delete" does.
  void DeleteSelectedText();
  void Undo();
  void Redo();
  bool IsUndoAvailable() const { return model_.IsUndoAvailable(); }
  bool IsRedoAvailable() const { return model_.IsRedoAvailable(); }

  // The text position nearest to a point of the box.
  qsizetype CursorPositionAt(const QPoint& point) const;
  // Where the text is drawn: the style's contents less the box's own side margins, one line of
  // the font high.
  QRect TextStrip() const;
  // The box of a character in view, in the box's coordinates; empty for one out of view.
  QRect CharacterRect(qsizetype position) const;
  QRect CursorRect() const;

  // The standard menu of a text box; the caller owns it.
  QMenu* CreateStandardContextMenu();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  // The user changed the text (typing, pasting, cutting, undo, an input method).
  void TextEdited(const QString& text);
  // The text changed, by the user or by the program.
  void TextChanged(const QString& text);
  void ReturnPressed();
  // Every change of the text, the cursor or the selection, as the model reported it, before the
  // signals above: the one report of the box's changes.
  void Changed(const zirkulon::TextChange& change, zirkulon::LongTextBox::ChangeCause cause);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Text dropped on the box goes in where it is dropped, as if pasted there.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // Ends each command: tells of what the model's commands since the last time did, from its
  // report, to the signals, the input method and the repaint. TextEdited is left out for a text
  // the program set. True when the text changed.
  bool FinishChange(ChangeCause cause);
  // What a command does with an input method's composition: hands it over first, as most
  // commands do, or leaves it as it is (copy, cut, paste and the drags).
  enum class Composition { kCommit, kKeep };
  // The one way every command of the box takes: the composition, the command on the model, and
  // FinishChange. True when the text changed.
  template <class Command>
  bool Edit(Command command, Composition composition = Composition::kCommit,
            ChangeCause cause = ChangeCause::kCommand) {
    if (composition == Composition::kCommit) CommitPreedit();
    command();
    return FinishChange(cause);
  }
  void RunKeyCommand(const KeyCommand& command);
  // Puts the selection on the clipboard and removes it.
  void CutSelection();
  void CopyTo(QClipboard::Mode mode) const;
  void PasteFrom(QClipboard::Mode mode);
  void InitStyleOption(QStyleOptionFrame* option) const;
  // Lays out the part in view, if anything changed since it was last laid out.
  void LayOut() const;
  void CommitPreedit();
  void ShowCursor(bool visible);

  EditableText model_;
  // Laid out when it is looked at, from the text as it stands then.
  mutable VisibleLine line_;
  mutable bool laid_out_ = false;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;

  QString preedit_;
  int preedit_cursor_ = 0;
  bool preedit_hides_cursor_ = false;
  QList<QTextLayout::FormatRange> preedit_formats_;

  bool cursor_visible_ = false;
  bool blink_on_ = true;
  QBasicTimer blink_timer_;
  QElapsedTimer triple_click_timer_;
  QPoint triple_click_at_;
  // Where the latest mouse press was: a drag far enough above or below it selects to an end.
  QPoint press_at_;
};

}  // namespace zirkulon
