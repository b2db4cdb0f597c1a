#include "window/display/editable_text.h"

#include <algorithm>

#include "window/display/cursor_steps.h"

namespace zirkulon {
namespace {

// What fits into `room` characters, without splitting a surrogate pair.
QStringView CutToRoom(QStringView text, qsizetype room) {
  if (room <= 0) return {};
  if (text.size() <= room) return text;
  if (text[room - 1].isHighSurrogate() && text[room].isLowSurrogate()) --room;
  return text.left(room);
}

}  // namespace

void EditableText::SetText(const QString& text, qsizetype cursor) {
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
  undo_.clear();
  redo_.clear();
  step_open_ = false;
}

QString EditableText::SelectedText() const {
  return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditableText::MoveCursor(qsizetype position, bool mark) {
  position = std::clamp<qsizetype>(position, 0, text_.size());
  if (position != cursor_) step_open_ = false;
  cursor_ = position;
  if (!mark) anchor_ = position;
}

void EditableText::SetSelection(qsizetype start, qsizetype length) {
  start = std::clamp<qsizetype>(start, 0, text_.size());
  const qsizetype end = std::clamp<qsizetype>(start + length, 0, text_.size());
  step_open_ = false;
  anchor_ = start;
  cursor_ = end;
}

void EditableText::SelectWordAt(qsizetype position) {
  const qsizetype start = PreviousWord(text_, NextWord(text_, position));
  qsizetype end = NextWord(text_, start);
  // A word's spaces stay out of it.
  while (end > position && end > start && text_[end - 1].isSpace()) --end;
  MoveCursor(start, false);
  MoveCursor(end, true);
}

void EditableText::Run(EditCommand command) {
  switch (command) {
    case EditCommand::kMoveToPreviousCharacter:
      // With a selection the cursor goes to its start rather than a character back.
      MoveCursor(HasSelection() ? SelectionStart() : PreviousCharacter(text_, cursor_), false);
      break;
    case EditCommand::kMoveToNextCharacter:
      MoveCursor(HasSelection() ? SelectionEnd() : NextCharacter(text_, cursor_), false);
      break;
    case EditCommand::kMoveToPreviousWord:
      MoveCursor(PreviousWord(text_, cursor_), false);
      break;
    case EditCommand::kMoveToNextWord:
      MoveCursor(NextWord(text_, cursor_), false);
      break;
    case EditCommand::kMoveToStart:
      MoveCursor(0, false);
      break;
    case EditCommand::kMoveToEnd:
      MoveCursor(text_.size(), false);
      break;
    case EditCommand::kSelectPreviousCharacter:
      MoveCursor(PreviousCharacter(text_, cursor_), true);
      break;
    case EditCommand::kSelectNextCharacter:
      MoveCursor(NextCharacter(text_, cursor_), true);
      break;
    case EditCommand::kSelectPreviousWord:
      MoveCursor(PreviousWord(text_, cursor_), true);
      break;
    case EditCommand::kSelectNextWord:
      MoveCursor(NextWord(text_, cursor_), true);
      break;
    case EditCommand::kSelectToStart:
      MoveCursor(0, true);
      break;
    case EditCommand::kSelectToEnd:
      MoveCursor(text_.size(), true);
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
      if (!HasSelection()) MoveCursor(PreviousWord(text_, cursor_), true);
      Delete();
      break;
    case EditCommand::kDeleteToNextWord:
      if (!HasSelection()) MoveCursor(NextWord(text_, cursor_), true);
      Delete();
      break;
    case EditCommand::kUndo:
      Undo();
      break;
    case EditCommand::kRedo:
      Redo();
      break;
  }
}

void EditableText::Type(QStringView typed) {
  Insert(typed, Joining::kJoinsTyping);
}

void EditableText::Paste(QStringView pasted) {
  step_open_ = false;
  Insert(pasted, Joining::kStandsAlone);
}

void EditableText::Backspace() {
  if (HasSelection()) {
    Remove(SelectionStart(), SelectionEnd(), Joining::kJoinsTyping);
  } else if (cursor_ > 0) {
    Remove(PreviousCodePoint(text_, cursor_), cursor_, Joining::kJoinsTyping);
  }
}

void EditableText::Delete() {
  if (HasSelection()) {
    Remove(SelectionStart(), SelectionEnd(), Joining::kJoinsTyping);
  } else if (cursor_ < text_.size()) {
    Remove(cursor_, NextCharacter(text_, cursor_), Joining::kJoinsTyping);
  }
}

void EditableText::RemoveSelection() {
  if (!HasSelection()) return;
  step_open_ = false;
  Remove(SelectionStart(), SelectionEnd(), Joining::kStandsAlone);
}

void EditableText::Replace(qsizetype start, qsizetype length, QStringView text) {
  start = std::clamp<qsizetype>(start, 0, text_.size());
  length = std::clamp<qsizetype>(length, 0, text_.size() - start);
  step_open_ = false;
  anchor_ = start;
  cursor_ = start + length;
  Insert(text, Joining::kStandsAlone);
}

void EditableText::Insert(QStringView inserted, Joining joining) {
  const qsizetype cursor_before = cursor_;
  const qsizetype anchor_before = anchor_;
  std::vector<Edit> edits;
  if (HasSelection()) {
    edits.push_back({SelectionStart(), SelectedText(), {}});
    Apply(edits.back());
  }
  // The limit cuts what goes in to the room left, before it goes in.
  const QStringView fitting = CutToRoom(inserted, max_length_ - text_.size());
  if (!fitting.isEmpty()) {
    edits.push_back({cursor_, {}, fitting.toString()});
    Apply(edits.back());
  }
  Record(std::move(edits), cursor_before, anchor_before, joining);
}

void EditableText::Remove(qsizetype from, qsizetype to, Joining joining) {
  const qsizetype cursor_before = cursor_;
  const qsizetype anchor_before = anchor_;
  std::vector<Edit> edits{{from, text_.mid(from, to - from), {}}};
  Apply(edits.back());
  Record(std::move(edits), cursor_before, anchor_before, joining);
}

void EditableText::Apply(const Edit& edit) {
  ReplaceStretch(edit.at, edit.removed.size(), edit.inserted);
  cursor_ = anchor_ = edit.at + edit.inserted.size();
}

void EditableText::Unapply(const Edit& edit) {
  ReplaceStretch(edit.at, edit.inserted.size(), edit.removed);
  cursor_ = anchor_ = edit.at + edit.removed.size();
}

void EditableText::ReplaceStretch(qsizetype at, qsizetype length, const QString& inserted) {
  NoteReplacement(at, length, inserted.size());
  text_.replace(at, length, inserted);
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

void EditableText::Record(std::vector<Edit> edits, qsizetype cursor_before, qsizetype anchor_before,
                          Joining joining) {
  if (edits.empty()) return;
  redo_.clear();
  qsizetype changed = 0;
  for (const Edit& edit : edits) changed += edit.removed.size() + edit.inserted.size();
  if (changed > kLargeEdit) {
    ClearHistory();
    return;
  }
  if (joining == Joining::kJoinsTyping && step_open_ && !undo_.empty()) {
    UndoStep& step = undo_.back();
    for (Edit& edit : edits) step.edits.push_back(std::move(edit));
    step.cursor_after = cursor_;
    step.anchor_after = anchor_;
  } else {
    undo_.push_back({std::move(edits), cursor_before, anchor_before, cursor_, anchor_});
  }
  step_open_ = joining == Joining::kJoinsTyping;
}

void EditableText::Undo() {
  if (undo_.empty()) return;
  UndoStep step = std::move(undo_.back());
  undo_.pop_back();
  for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit) Unapply(*edit);
  cursor_ = step.cursor_before;
  anchor_ = step.anchor_before;
  redo_.push_back(std::move(step));
  step_open_ = false;
}

void EditableText::Redo() {
  if (redo_.empty()) return;
  UndoStep step = std::move(redo_.back());
  redo_.pop_back();
  for (const Edit& edit : step.edits) Apply(edit);
  cursor_ = step.cursor_after;
  anchor_ = step.anchor_after;
  undo_.push_back(std::move(step));
  step_open_ = false;
}

}  // namespace zirkulon
