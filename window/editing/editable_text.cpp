#include "window/editing/editable_text.h"

#include <QtGlobal>
#include <algorithm>

#include "window/editing/cursor_steps.h"

namespace zirkulon {
namespace {

// Before Qt 6.7 the platform's text box takes Control+Backspace's and Control+Delete's word step
// from a selection's cursor end too; from then on it deletes a selection as it is.
constexpr bool kWordDeletionMovesSelection = QT_VERSION < QT_VERSION_CHECK(6, 7, 0);

// What fits into `room` characters, without splitting a surrogate pair.
QStringView CutToRoom(QStringView text, qsizetype room) {
  if (room <= 0) return {};
  if (text.size() <= room) return text;
  if (text[room - 1].isHighSurrogate() && text[room].isLowSurrogate()) --room;
  return text.left(room);
}

}  // namespace

void EditableText::SetText(const QString& text, qsizetype cursor) {
  if (text == text_) {
    MoveCursor(cursor, false);
    return;
  }
  // The old text goes to the report and the new one is shared with the caller: neither is copied.
  NoteReplacement(0, text_.size(), text.size());
  text_ = text;
  change_.set_whole = true;
  cursor_ = anchor_ = std::clamp<qsizetype>(cursor, 0, text_.size());
  ClearHistory();
}

void EditableText::SetMaxLength(qsizetype max_length) {
  max_length_ = std::max<qsizetype>(0, max_length);
  if (text_.size() > max_length_) ClearHistory();
}

void EditableText::ClearHistory() {
  history_.clear();
  done_ = 0;
}

QString EditableText::SelectedText() const {
  return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditableText::MoveCursor(qsizetype position, bool mark) {
  position = std::clamp<qsizetype>(position, 0, text_.size());
  if (position != cursor_) {
    Separate();
    change_.marked = change_.marked || mark;
  }
  cursor_ = position;
  if (!mark) anchor_ = position;
}

void EditableText::SetSelection(qsizetype start, qsizetype length) {
  // A selection set whole, unlike a cursor move, leaves the undo step open.
  anchor_ = std::clamp<qsizetype>(start, 0, text_.size());
  cursor_ = std::clamp<qsizetype>(anchor_ + length, 0, text_.size());
}

void EditableText::SelectWordAt(qsizetype position) {
  position = std::clamp<qsizetype>(position, 0, text_.size());
  const qsizetype start = PreviousWord(text_, std::min(position + 1, text_.size()));
  qsizetype end = NextWord(text_, start);
  // A word's spaces stay out of it, unless the position is among them.
  while (end > position && text_[end - 1].isSpace()) --end;
  MoveCursor(start, false);
  MoveCursor(end, true);
}

namespace {

// Where a cursor command takes the cursor from where it is.
using CursorStep = qsizetype (*)(const QString& text, qsizetype cursor);

qsizetype ToStart(const QString& /*text*/, qsizetype /*cursor*/) {
  return 0;
}
qsizetype ToEnd(const QString& text, qsizetype /*cursor*/) {
  return text.size();
}

// The commands that only move the cursor, each with its step and whether the selection reaches
// from its anchor to where the cursor goes.
struct CursorCommand {
  EditCommand command;
  CursorStep step;
  bool mark;
};
constexpr CursorCommand kCursorCommands[] = {
    {EditCommand::kStepToPreviousCharacter, PreviousCharacter, false},
    {EditCommand::kStepToNextCharacter, NextCharacter, false},
    {EditCommand::kMoveToPreviousWord, PreviousWordStop, false},
    {EditCommand::kMoveToNextWord, NextWordStop, false},
    {EditCommand::kMoveToStart, ToStart, false},
    {EditCommand::kMoveToEnd, ToEnd, false},
    {EditCommand::kSelectPreviousCharacter, PreviousCharacter, true},
    {EditCommand::kSelectNextCharacter, NextCharacter, true},
    {EditCommand::kSelectPreviousWord, PreviousWordStop, true},
    {EditCommand::kSelectNextWord, NextWordStop, true},
    {EditCommand::kSelectToStart, ToStart, true},
    {EditCommand::kSelectToEnd, ToEnd, true},
};

}  // namespace

void EditableText::Run(EditCommand command) {
  BeginAction();
  RunCommand(command);
  EndAction();
}

void EditableText::RunCommand(EditCommand command) {
  for (const CursorCommand& moving : kCursorCommands) {
    if (moving.command == command) {
      MoveCursor(moving.step(text_, cursor_), moving.mark);
      return;
    }
  }
  switch (command) {
    case EditCommand::kMoveToPreviousCharacter:
      // With a selection the cursor goes to its start rather than a character back.
      MoveCursor(HasSelection() ? SelectionStart() : PreviousCharacter(text_, cursor_), false);
      break;
    case EditCommand::kMoveToNextCharacter:
      MoveCursor(HasSelection() ? SelectionEnd() : NextCharacter(text_, cursor_), false);
      break;
    case EditCommand::kSelectAll:
      SelectAll();
      break;
    case EditCommand::kDeletePreviousCharacter:
      Backspace();
      break;
    case EditCommand::kDeleteNextCharacter:
      Delete();
      break;
    case EditCommand::kDeleteToPreviousWord:
      DeleteByWord(PreviousWord(text_, cursor_));
      break;
    case EditCommand::kDeleteToNextWord:
      DeleteByWord(NextWord(text_, cursor_));
      break;
    case EditCommand::kSelectPreviousWordAndDelete:
      MoveCursor(PreviousWord(text_, cursor_), true);
      Delete();
      break;
    case EditCommand::kUndo:
      Undo();
      break;
    case EditCommand::kRedo:
      Redo();
      break;
    default:  // the cursor commands, run above
      break;
  }
}

void EditableText::Type(QStringView typed) {
  BeginAction();
  RemoveSelectedText();
  InsertText(typed);
  EndAction();
}

void EditableText::Paste(QStringView pasted) {
  // Nothing to paste over nothing selected is no edit, and leaves the typing's undo step open.
  if (pasted.isEmpty() && !HasSelection()) return;
  BeginAction();
  Separate();
  RemoveSelectedText();
  InsertText(pasted);
  Separate();
  EndAction();
}

void EditableText::RemoveSelection() {
  if (!HasSelection()) return;
  BeginAction();
  RemoveSelectedText();
  Separate();
  EndAction();
}

void EditableText::CommitInput(qsizetype replacement_start, qsizetype replacement_length,
                               QStringView commit) {
  BeginAction();
  // Where the cursor goes if nothing is committed: past what the commit would have replaced.
  qsizetype after = cursor_;
  if (replacement_start <= 0) {
    after += commit.size() - std::min(-replacement_start, replacement_length);
  }
  cursor_ = anchor_ = std::clamp<qsizetype>(cursor_ + replacement_start, 0, text_.size());
  if (replacement_length > 0) {
    anchor_ = std::min(cursor_ + replacement_length, text_.size());
    RemoveSelectedText();
  }
  if (!commit.isEmpty()) {
    InsertText(commit);
  } else {
    cursor_ = anchor_ = std::clamp<qsizetype>(after, 0, text_.size());
  }
  EndAction();
}

void EditableText::Replace(qsizetype start, qsizetype length, QStringView text) {
  start = std::clamp<qsizetype>(start, 0, text_.size());
  length = std::clamp<qsizetype>(length, 0, text_.size() - start);
  BeginAction();
  Separate();
  anchor_ = start;
  cursor_ = start + length;
  RemoveSelectedText();
  InsertText(text);
  Separate();
  EndAction();
}

void EditableText::Backspace() {
  if (HasSelection()) {
    RemoveSelectedText();
  } else if (cursor_ > 0) {
    const qsizetype from = PreviousCodePoint(text_, cursor_);
    // The text box's history counts the step as beginning one character back.
    Note(EntryKind::kRemoveBackward, from, text_.mid(from, cursor_ - from), cursor_ - 1,
         cursor_ - 1);
    ReplaceStretch(from, cursor_ - from, {});
    cursor_ = anchor_ = from;
  }
}

void EditableText::Delete() {
  if (HasSelection()) {
    RemoveSelectedText();
  } else if (cursor_ < text_.size()) {
    const qsizetype to = NextCharacter(text_, cursor_);
    Note(EntryKind::kRemoveForward, cursor_, text_.mid(cursor_, to - cursor_), cursor_, cursor_);
    ReplaceStretch(cursor_, to - cursor_, {});
  }
}

void EditableText::DeleteByWord(qsizetype word_end) {
  if (kWordDeletionMovesSelection || !HasSelection()) MoveCursor(word_end, true);
  // A word step that selects nothing (at an end) deletes nothing.
  if (HasSelection()) RemoveSelectedText();
}

void EditableText::RemoveSelectedText() {
  if (!HasSelection()) return;
  Separate();
  const qsizetype start = SelectionStart();
  const qsizetype length = SelectionEnd() - start;
  Note(EntryKind::kRemoveSelection, start, text_.mid(start, length), cursor_, anchor_);
  ReplaceStretch(start, length, {});
  cursor_ = anchor_ = start;
}

void EditableText::InsertText(QStringView inserted) {
  // The limit cuts what goes in to the room left, before it goes in.
  const QStringView fitting = CutToRoom(inserted, max_length_ - text_.size());
  if (fitting.isEmpty()) return;
  // The text box's history counts the step as beginning after the first character.
  Note(EntryKind::kInsert, cursor_, fitting.toString(), cursor_ + 1, cursor_ + 1);
  ReplaceStretch(cursor_, 0, fitting);
  cursor_ = anchor_ = cursor_ + fitting.size();
}

void EditableText::Note(EntryKind kind, qsizetype at, const QString& characters, qsizetype cursor,
                        qsizetype anchor) {
  // A new edit drops what could be redone, and starts a new step after a separator.
  history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(done_), history_.end());
  if (separator_pending_ && !history_.empty() && history_.back().kind != EntryKind::kSeparator) {
    history_.push_back({EntryKind::kSeparator, cursor, {}, cursor, anchor});
  }
  separator_pending_ = false;
  action_characters_ += characters.size();
  // Characters that go in or out next to the previous entry's, in the same way, join it.
  HistoryEntry* last = history_.empty() ? nullptr : &history_.back();
  if (last != nullptr && last->kind == kind) {
    if (kind == EntryKind::kInsert && at == last->at + last->characters.size()) {
      last->characters += characters;
      done_ = history_.size();
      return;
    }
    if (kind == EntryKind::kRemoveBackward && at + characters.size() == last->at) {
      last->characters.prepend(characters);
      last->at = at;
      done_ = history_.size();
      return;
    }
    if (kind == EntryKind::kRemoveForward && at == last->at) {
      last->characters += characters;
      done_ = history_.size();
      return;
    }
  }
  history_.push_back({kind, at, characters, cursor, anchor});
  done_ = history_.size();
}

void EditableText::EndAction() {
  // The history keeps what each edit removed and inserted; a large edit would keep its
  // characters for good, so it is not undoable and drops the history before it.
  if (action_characters_ > kLargeEdit) ClearHistory();
  action_characters_ = 0;
}

void EditableText::ReplaceStretch(qsizetype at, qsizetype length, QStringView inserted) {
  NoteReplacement(at, length, inserted.size());
  if (inserted.isEmpty()) {
    text_.remove(at, length);
  } else {
    text_.replace(at, length, inserted.data(), inserted.size());
  }
}

void EditableText::NoteReplacement(qsizetype at, qsizetype length, qsizetype inserted_length) {
  if (!change_.text_changed) {
    change_.text_changed = true;
    change_.at = at;
    change_.removed = text_.mid(at, length);
    changed_end_ = at;
  } else {
    // The stretch grows to hold this replacement too. Outside the stretch the text is as it was
    // before the report began, so what it grows by on either side is what the report's removed
    // text lacks there.
    if (at < change_.at) {
      change_.removed.prepend(QStringView(text_).sliced(at, change_.at - at));
      change_.at = at;
    }
    if (at + length > changed_end_) {
      change_.removed.append(QStringView(text_).sliced(changed_end_, at + length - changed_end_));
      changed_end_ = at + length;
    }
  }
  changed_end_ = std::max(changed_end_, at + length) + inserted_length - length;
}

TextChange EditableText::TakeChange() {
  TextChange change = std::move(change_);
  if (change.text_changed) change.inserted = text_.mid(change.at, changed_end_ - change.at);
  change.cursor = cursor_;
  change.anchor = anchor_;
  change_ = TextChange{};
  change_.cursor_before = cursor_;
  change_.anchor_before = anchor_;
  return change;
}

bool EditableText::EndsUndoStep(EntryKind undone, EntryKind next) {
  return next != undone && next < EntryKind::kRemoveSelection &&
         (undone < EntryKind::kRemoveSelection || next == EntryKind::kSeparator);
}

bool EditableText::EndsRedoStep(EntryKind redone, EntryKind next) {
  return next != redone && redone < EntryKind::kRemoveSelection && next != EntryKind::kSeparator &&
         (next < EntryKind::kRemoveSelection || redone == EntryKind::kSeparator);
}

void EditableText::Undo() {
  if (done_ == 0) return;
  anchor_ = cursor_;
  while (done_ > 0) {
    const HistoryEntry& entry = history_[--done_];
    const QString& characters = entry.characters;
    switch (entry.kind) {
      case EntryKind::kSeparator:
        continue;
      case EntryKind::kInsert:
        ReplaceStretch(entry.at, characters.size(), {});
        cursor_ = anchor_ = entry.at;
        break;
      case EntryKind::kRemoveBackward:
        ReplaceStretch(entry.at, 0, characters);
        cursor_ = anchor_ = entry.at + characters.size();
        break;
      case EntryKind::kRemoveForward:
        ReplaceStretch(entry.at, 0, characters);
        cursor_ = anchor_ = entry.at;
        break;
      case EntryKind::kRemoveSelection:
        ReplaceStretch(entry.at, 0, characters);
        cursor_ = entry.cursor;
        anchor_ = entry.anchor;
        break;
    }
    if (done_ > 0 && EndsUndoStep(entry.kind, history_[done_ - 1].kind)) break;
  }
}

void EditableText::Redo() {
  if (done_ == history_.size()) return;
  anchor_ = cursor_;
  while (done_ < history_.size()) {
    const HistoryEntry& entry = history_[done_++];
    switch (entry.kind) {
      case EntryKind::kSeparator:
        // Where the cursor stood when the next edit began; a text box may count that a
        // character on, which the box keeps within the text.
        cursor_ = std::min(entry.cursor, text_.size());
        anchor_ = std::min(entry.anchor, text_.size());
        break;
      case EntryKind::kInsert:
        ReplaceStretch(entry.at, 0, entry.characters);
        cursor_ = anchor_ = entry.at + entry.characters.size();
        break;
      case EntryKind::kRemoveBackward:
      case EntryKind::kRemoveForward:
      case EntryKind::kRemoveSelection:
        ReplaceStretch(entry.at, entry.characters.size(), {});
        cursor_ = anchor_ = entry.at;
        break;
    }
    if (done_ < history_.size() && EndsRedoStep(entry.kind, history_[done_].kind)) break;
  }
}

}  // namespace zirkulon
