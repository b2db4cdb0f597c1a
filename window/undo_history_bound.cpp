#include "window/undo_history_bound.h"

#include <QLineEdit>
#include <algorithm>

namespace zirkulon {

UndoHistoryBound::UndoHistoryBound(QLineEdit* box)
    : QObject(box), box_(box), length_before_(box->text().size()) {
  connect(box, &QLineEdit::textEdited, this, &UndoHistoryBound::AfterEdit);
  connect(box, &QLineEdit::textChanged, this,
          [this](const QString& text) { length_before_ = text.size(); });
  connect(box, &QLineEdit::selectionChanged, this,
          [this] { selected_before_ = box_->selectionLength(); });
}

void UndoHistoryBound::AfterEdit(const QString& text) {
  // An edit removes the selection whole, or else what the text became shorter by, and inserts
  // the rest of the difference: a paste over the whole text counts both.
  const qsizetype removed = std::max(selected_before_, length_before_ - text.size());
  const qsizetype inserted = text.size() - length_before_ + removed;
  if (removed + inserted <= kLargeEdit) return;
  // Setting the same text again empties the history without laying the text out anew.
  const int cursor = box_->cursorPosition();
  box_->setText(text);
  box_->setCursorPosition(cursor);
}

}  // namespace zirkulon
