#include "window/display/editable_text.h"

#include <algorithm>

#include "window/display/cursor_steps.h"
#include "window/undo_history_bound.h"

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

void EditableText::SetText(const QString& text) {
  text_ = text.left(max_length_);
  ++revision_;
  cursor_ = anchor_ = text_.size();
  undo_.clear();
  redo_.clear();
  step_open_ = false;
}

void EditableText::SetMaxLength(qsizetype max_length) {
  max_length_ = std::max<qsizetype>(0, max_length);
  if (text_.size() > max_length_) SetText(text_);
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
  text_.replace(edit.at, edit.removed.size(), edit.inserted);
  ++revision_;
  cursor_ = anchor_ = edit.at + edit.inserted.size();
}

void EditableText::Unapply(const Edit& edit) {
  text_.replace(edit.at, edit.inserted.size(), edit.removed);
  ++revision_;
  cursor_ = anchor_ = edit.at + edit.removed.size();
}

void EditableText::Record(std::vector<Edit> edits, qsizetype cursor_before, qsizetype anchor_before,
                          Joining joining) {
  if (edits.empty()) return;
  redo_.clear();
  qsizetype changed = 0;
  for (const Edit& edit : edits) changed += edit.removed.size() + edit.inserted.size();
  // The history keeps what each step removed and inserted; a large edit would keep its
  // characters for good, so it is not undoable and drops the history before it.
  if (changed > UndoHistoryBound::kLargeEdit) {
    undo_.clear();
    step_open_ = false;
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
