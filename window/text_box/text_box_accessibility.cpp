#include "window/text_box/text_box_accessibility.h"

#include <QAccessible>
#include <algorithm>

#include "calculator/number_conversions.h"
#include "window/editing/editable_text.h"
#include "window/editing/reading_piece.h"
#include "window/text_box/long_text_box.h"
#include "window/text_box/text_box_accessible.h"

namespace zirkulon {
namespace {

// The display as its accessible interface sees it: a LongTextBox, which takes a screen reader's
// edits as the user's and is never read-only.
class LongTextBoxAdapter {
 public:
  explicit LongTextBoxAdapter(QWidget* box) : box_(static_cast<LongTextBox*>(box)) {}

  const QString& Text() const { return box_->Text(); }
  void SetText(const QString& text) { box_->ReplaceText(0, box_->Text().size(), text); }
  bool IsReadOnly() const { return false; }

  TextSpan Selection() const {
    if (!box_->HasSelectedText()) return {};
    const qsizetype start = box_->SelectionStart();
    return {static_cast<int>(start), static_cast<int>(start + box_->SelectionLength())};
  }
  void Select(TextSpan span) { box_->SetSelection(span.start, span.end - span.start); }
  void Deselect() { box_->Deselect(); }

  int Cursor() const { return static_cast<int>(box_->CursorPosition()); }
  void MoveCursor(int position) { box_->SetCursorPosition(position); }
  int CursorAt(const QPoint& point) const {
    return static_cast<int>(box_->CursorPositionAt(point));
  }
  // A character out of view, or one of no width, has an empty rectangle and no box.
  QRect CharacterBox(int offset) const {
    const QRect box = box_->CharacterRect(offset);
    return box.isEmpty() ? QRect() : box;
  }

  void Insert(int offset, const QString& text) { box_->ReplaceText(offset, 0, text); }
  void Replace(TextSpan span, const QString& text) {
    box_->ReplaceText(span.start, span.end - span.start, text);
  }

 private:
  LongTextBox* box_;
};

using LongTextBoxAccessible = TextBoxAccessible<LongTextBoxAdapter>;

QString Count(qsizetype characters) {
  return QString::fromStdString(GermanCount(static_cast<std::size_t>(characters)));
}

QString LengthPhrase(qsizetype length) {
  return length > kReadingPiece ? Count(length) + QStringLiteral(" Zeichen") : QString();
}

int Length(TextSpan span) {
  return span.end - span.start;
}

// Two empty selections are the same, wherever the cursor is.
bool SameSelection(TextSpan one, TextSpan other) {
  return Length(one) == 0 ? Length(other) == 0 : one.start == other.start && one.end == other.end;
}

bool Meet(TextSpan one, TextSpan other) {
  return one.start < other.end && other.start < one.end;
}

TextSpan SelectionAfter(const TextChange& change) {
  return {static_cast<int>(std::min(change.cursor, change.anchor)),
          static_cast<int>(std::max(change.cursor, change.anchor))};
}

// The characters a screen reader of before Qt 6.8 reads out when the selection it knew becomes
// `now`: those between the first and the last that changed, or both selections where they do not
// meet.
int CharactersReadOut(TextSpan known, TextSpan now) {
  if (Length(known) == 0 || Length(now) == 0 || !Meet(known, now)) {
    return Length(known) + Length(now);
  }
  const int from =
      known.start != now.start ? std::min(known.start, now.start) : std::min(known.end, now.end);
  const int to =
      known.end != now.end ? std::max(known.end, now.end) : std::max(known.start, now.start);
  return to - from;
}

}  // namespace

QAccessibleInterface* CreateTextBoxAccessible(LongTextBox* box) {
  return new LongTextBoxAccessible(box);
}

QString DescriptionWithLength(const QString& description, qsizetype length) {
  const QString phrase = LengthPhrase(length);
  if (phrase.isEmpty()) return description;
  if (description.isEmpty()) return phrase;
  return description + QLatin1Char(' ') + phrase;
}

QString SelectionCountInstead(TextSpan known, TextSpan now, bool marked, int length) {
  const bool whole_text = length > 0 && now.start == 0 && now.end == length;
  const bool selection_goes = Length(now) == 0 && !marked;
  if (whole_text || selection_goes || CharactersReadOut(known, now) <= kSelectionReadWholeUpTo) {
    return {};
  }
  const QString selected = QStringLiteral(" Zeichen ausgewählt");
  const QString unselected = QStringLiteral(" Zeichen nicht mehr ausgewählt");
  if (Length(known) > 0 && Length(now) > 0 && !Meet(known, now)) {
    return Count(Length(known)) + unselected + QStringLiteral(", ") + Count(Length(now)) + selected;
  }
  const bool grew = Length(known) == 0 || (now.start <= known.start && known.end <= now.end);
  return Count(CharactersReadOut(known, now)) + (grew ? selected : unselected);
}

void ScreenReaderTelling::Learn(const TextChange& change) {
  told_ = SelectionAfter(change);
}

QString ScreenReaderTelling::Tell(QWidget* box, const TextChange& change, const QString& text) {
  if (!QAccessible::isActive()) {
    // Nobody listens; a screen reader that comes reads the box anew as it gets the focus.
    Learn(change);
    return {};
  }
  if (change.text_changed) {
    QAccessibleTextUpdateEvent update(box, static_cast<int>(change.at), change.removed,
                                      change.inserted);
    QAccessible::updateAccessibility(&update);
    const qsizetype length_before = text.size() - change.inserted.size() + change.removed.size();
    if (LengthPhrase(length_before) != LengthPhrase(text.size())) {
      QAccessibleEvent description(box, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&description);
    }
  }
  const TextSpan now = SelectionAfter(change);
  if (QT_VERSION < QT_VERSION_CHECK(6, 8, 0)) {
    const QString count =
        SelectionCountInstead(told_, now, change.marked, static_cast<int>(text.size()));
    // Not told, nor the caret's move, which would tell it too; what screen readers know of the
    // selection stays as it was.
    if (!count.isEmpty()) return count;
  }
  if (change.SelectionChanged() || !SameSelection(told_, now)) {
    QAccessibleTextSelectionEvent selection(box, now.start, now.end);
    selection.setCursorPosition(static_cast<int>(change.cursor));
    QAccessible::updateAccessibility(&selection);
  }
  Learn(change);
  if (change.CursorMoved() || change.text_changed) {
    QAccessibleTextCursorEvent cursor(box, static_cast<int>(change.cursor));
    QAccessible::updateAccessibility(&cursor);
  }
  // At the end of the text a screen reader says only that nothing is there.
  const bool came_to_the_end = change.CursorMoved() && !change.text_changed &&
                               change.cursor == text.size() && Length(now) == 0;
  if (came_to_the_end && text.size() > kReadingPiece && box->hasFocus()) {
    return QStringLiteral("Ende, ") + LengthPhrase(text.size());
  }
  return {};
}

}  // namespace zirkulon
