#include "window/accessibility/text_box_telling.h"

#include <QAccessible>
#include <QObject>
#include <algorithm>

#include "window/accessibility/result_announcement.h"
#include "window/accessibility/spoken_text.h"
#include "window/editing/editable_text.h"
#include "window/editing/reading_piece.h"
#include "window/text_box/long_text_box.h"

namespace zirkulon {
namespace {

// «7.500 Zeichen»
QString Characters(qsizetype characters) {
  return QString::fromStdString(SpokenCharacterCount(static_cast<std::size_t>(characters)));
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

QString SelectionCountInstead(TextSpan known, TextSpan now, bool marked, int length) {
  const bool whole_text = length > 0 && now.start == 0 && now.end == length;
  const bool selection_goes = Length(now) == 0 && !marked;
  if (whole_text || selection_goes || CharactersReadOut(known, now) <= kSelectionReadWholeUpTo) {
    return {};
  }
  const QString selected = QStringLiteral(" ausgewählt");
  const QString unselected = QStringLiteral(" nicht mehr ausgewählt");
  if (Length(known) > 0 && Length(now) > 0 && !Meet(known, now)) {
    return Characters(Length(known)) + unselected + QStringLiteral(", ") + Characters(Length(now)) +
           selected;
  }
  const bool grew = Length(known) == 0 || (now.start <= known.start && known.end <= now.end);
  return Characters(CharactersReadOut(known, now)) + (grew ? selected : unselected);
}

namespace {

// Follows one box's changes, owned by the box; knows what screen readers last learned of its
// selection.
class TextBoxTelling : public QObject {
 public:
  TextBoxTelling(LongTextBox* box, ResultAnnouncement* announcement)
      : QObject(box), box_(box), announcement_(announcement) {
    connect(box, &LongTextBox::Changed, this,
            [this](const TextChange& change, LongTextBox::ChangeCause cause) {
              if (cause == LongTextBox::ChangeCause::kFocusIn) {
                Learn(change);
                return;
              }
              const QString notice = Tell(change);
              if (!notice.isEmpty()) announcement_->Announce(box_, notice);
            });
  }

 private:
  // Tells screen readers of the change; returns what is to be announced besides, or nothing.
  QString Tell(const TextChange& change);
  // A change that screen readers learn of otherwise: the selection that Tab makes as the focus
  // comes in, which they read with the box, and some would read out whole besides, all of π.
  void Learn(const TextChange& change);

  LongTextBox* box_;
  ResultAnnouncement* announcement_;
  // The selection as screen readers last learned it, its ends in order; empty where they meet.
  TextSpan told_;
};

void TextBoxTelling::Learn(const TextChange& change) {
  told_ = SelectionAfter(change);
}

QString TextBoxTelling::Tell(const TextChange& change) {
  LongTextBox* box = box_;
  const QString& text = box->Text();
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
    if (LengthInDescription(length_before) != LengthInDescription(text.size())) {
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
    return QStringLiteral("Ende, ") + LengthInDescription(text.size());
  }
  return {};
}

}  // namespace

void TellScreenReadersOf(LongTextBox& box, ResultAnnouncement& announcement) {
  new TextBoxTelling(&box, &announcement);
}

}  // namespace zirkulon
