#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace zirkulon {

// A text box keeps one undo step for every character an edit removes and every one it inserts,
// and keeps the memory of its longest history for as long as it lives, so that a few large
// pastes would grow the program without bound. This drops a text box's undo history after each
// edit of more than kLargeEdit characters; smaller edits, typing among them, stay undoable.
class UndoHistoryBound : public QObject {
 public:
  static constexpr qsizetype kLargeEdit = 1000;

  // Watches the text box for as long as it lives.
  explicit UndoHistoryBound(QLineEdit* box);

 private:
  void AfterEdit(const QString& text);

  QLineEdit* box_;
  // As they were before the latest edit: an edit is told before the new text and selection are.
  qsizetype length_before_;
  qsizetype selected_before_ = 0;
};

}  // namespace zirkulon
