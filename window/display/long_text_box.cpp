#include "window/display/long_text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <algorithm>

#include "window/display/cursor_steps.h"
#include "window/display/display_accessibility.h"

namespace zirkulon {
namespace {

// A text box keeps this many pixels free between its contents and its text on either side,
// and one above or below a text aligned to the top or the bottom.
constexpr int kSideMargin = 2;
constexpr int kVerticalMargin = 1;

// What an input method is told of the text around the cursor: enough for any composition.
constexpr qsizetype kSurroundingReach = 500;

// The standard menu's entries take Qt's own texts, so that Qt's translation gives them.
QString QtText(const char* text) {
  return QCoreApplication::translate("QLineEdit", text);
}

QString WithShortcut(const QString& text, QKeySequence::StandardKey key) {
  if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) return text;
  return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

QAction* AddEntry(QMenu* menu, const QString& text, const char* icon, bool enabled) {
  QAction* action = menu->addAction(text);
  action->setEnabled(enabled);
  const QIcon themed = QIcon::fromTheme(QLatin1String(icon));
  if (!themed.isNull()) action->setIcon(themed);
  return action;
}

// What a key types, as a text box takes it: printable characters and formatting marks, but not
// Control with a key, which is a command (AltGr, Control with Alt, still types).
bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
    return false;
  }
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

}  // namespace

LongTextBox::LongTextBox(QWidget* parent) : QWidget(parent) {
  InstallLongTextBoxAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_KeyCompression);
  setAttribute(Qt::WA_MacShowFocusRect);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::IBeamCursor);
  setBackgroundRole(QPalette::Base);
  setAcceptDrops(true);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setInputMethodHints(Qt::ImhNone);
}

template <class Steps>
void LongTextBox::Change(Origin origin, Steps&& change) {
  const quint64 revision = text_.Revision();
  const qsizetype cursor = text_.Cursor();
  const qsizetype anchor = text_.Anchor();
  const bool announce = QAccessible::isActive();
  const QString old_text = announce ? text_.Text() : QString();
  change();
  const bool text_changed = text_.Revision() != revision;
  const bool cursor_moved = text_.Cursor() != cursor;
  // Two empty selections are the same, wherever the cursor is.
  const bool had_selection = cursor != anchor;
  const bool selection_changed =
      had_selection != text_.HasSelection() ||
      (had_selection && (std::min(cursor, anchor) != text_.SelectionStart() ||
                         std::max(cursor, anchor) != text_.SelectionEnd()));
  if (!text_changed && !cursor_moved && !selection_changed) return;
  laid_out_ = false;
  blink_on_ = true;
  update();
  if (announce) {
    if (text_changed) {
      // Only the part that changed: what the old and the new text do not share at their ends.
      const QString& text = text_.Text();
      qsizetype start = 0;
      const qsizetype shorter = std::min(old_text.size(), text.size());
      while (start < shorter && old_text[start] == text[start]) ++start;
      qsizetype common_end = 0;
      while (common_end < shorter - start &&
             old_text[old_text.size() - 1 - common_end] == text[text.size() - 1 - common_end]) {
        ++common_end;
      }
      QAccessibleTextUpdateEvent update_event(
          this, static_cast<int>(start), old_text.mid(start, old_text.size() - common_end - start),
          text.mid(start, text.size() - common_end - start));
      QAccessible::updateAccessibility(&update_event);
    }
    if (selection_changed) {
      QAccessibleTextSelectionEvent selection_event(this, static_cast<int>(text_.SelectionStart()),
                                                    static_cast<int>(text_.SelectionEnd()));
      selection_event.setCursorPosition(static_cast<int>(text_.Cursor()));
      QAccessible::updateAccessibility(&selection_event);
    }
    if (cursor_moved || text_changed) {
      QAccessibleTextCursorEvent cursor_event(this, static_cast<int>(text_.Cursor()));
      QAccessible::updateAccessibility(&cursor_event);
    }
  }
  if (text_changed) {
    emit TextChanged(text_.Text());
    if (origin == Origin::kUser) emit TextEdited(text_.Text());
  }
  if (selection_changed) emit SelectionChanged();
  if (cursor_moved) emit CursorPositionChanged();
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void LongTextBox::SetText(const QString& text) {
  CommitPreedit();
  Change(Origin::kProgram, [&] {
    text_.SetText(text);
    line_.TextReplaced();
  });
}

void LongTextBox::SetMaxLength(qsizetype max_length) {
  Change(Origin::kProgram, [&] { text_.SetMaxLength(max_length); });
}

void LongTextBox::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  laid_out_ = false;
  update();
}

void LongTextBox::SetCursorPosition(qsizetype position) {
  CommitPreedit();
  Change(Origin::kProgram, [&] { text_.MoveCursor(position, false); });
}

void LongTextBox::SetSelection(qsizetype start, qsizetype length) {
  CommitPreedit();
  Change(Origin::kProgram, [&] { text_.SetSelection(start, length); });
}

void LongTextBox::SelectAll() {
  CommitPreedit();
  Change(Origin::kProgram, [&] { text_.SelectAll(); });
}

void LongTextBox::Deselect() {
  Change(Origin::kProgram, [&] { text_.MoveCursor(text_.Cursor(), false); });
}

void LongTextBox::ReplaceText(qsizetype start, qsizetype length, const QString& text) {
  CommitPreedit();
  Change(Origin::kUser, [&] { text_.Replace(start, length, text); });
}

void LongTextBox::Cut() {
  if (!text_.HasSelection()) return;
  Copy();
  Change(Origin::kUser, [&] { text_.RemoveSelection(); });
}

void LongTextBox::Copy() const {
  CopyTo(QClipboard::Clipboard);
}

void LongTextBox::CopyTo(int mode) const {
  if (!text_.HasSelection()) return;
  QGuiApplication::clipboard()->setText(text_.SelectedText(), QClipboard::Mode(mode));
}

void LongTextBox::Paste() {
  const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  if (pasted.isEmpty() && !text_.HasSelection()) return;
  Change(Origin::kUser, [&] { text_.Paste(pasted); });
}

void LongTextBox::Undo() {
  CommitPreedit();
  Change(Origin::kUser, [&] { text_.Undo(); });
}

void LongTextBox::Redo() {
  CommitPreedit();
  Change(Origin::kUser, [&] { text_.Redo(); });
}

void LongTextBox::InitStyleOption(QStyleOptionFrame* option) const {
  option->initFrom(this);
  option->rect = contentsRect();
  option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
  option->midLineWidth = 0;
  option->state |= QStyle::State_Sunken;
  option->features = QStyleOptionFrame::None;
}

QRect LongTextBox::TextStrip() const {
  QStyleOptionFrame option;
  InitStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QFontMetrics metrics = fontMetrics();
  int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
  const Qt::Alignment vertical =
      QStyle::visualAlignment(layoutDirection(), alignment_) & Qt::AlignVertical_Mask;
  if (vertical == Qt::AlignTop) {
    top = contents.y() + kVerticalMargin;
  } else if (vertical == Qt::AlignBottom) {
    top = contents.bottom() + 1 - metrics.height() - kVerticalMargin;
  }
  return QRect(contents.x() + kSideMargin, top, contents.width() - 2 * kSideMargin,
               metrics.height());
}

void LongTextBox::LayOut() const {
  if (laid_out_) return;
  line_.SetGeometry(font(), TextStrip(), alignment_, layoutDirection());
  VisibleLine::State state;
  state.text = &text_.Text();
  state.cursor = text_.Cursor();
  state.selection_start = text_.SelectionStart();
  state.selection_end = text_.SelectionEnd();
  state.preedit = preedit_;
  state.preedit_cursor = preedit_cursor_;
  state.preedit_formats = preedit_formats_;
  line_.Update(state);
  laid_out_ = true;
}

qsizetype LongTextBox::CursorPositionAt(const QPoint& point) const {
  LayOut();
  return line_.PositionAt(point.x());
}

QRect LongTextBox::CharacterRect(qsizetype position) const {
  LayOut();
  if (position < 0 || position >= text_.Text().size()) return {};
  const qsizetype next = NextCharacter(text_.Text(), position);
  if (!line_.IsLaidOut(position) || !line_.IsLaidOut(next)) return {};
  const qreal left = line_.XOf(position);
  const qreal right = line_.XOf(next);
  const QRect strip = TextStrip();
  const QRect box(QPoint(static_cast<int>(std::min(left, right)), strip.top()),
                  QPoint(static_cast<int>(std::max(left, right)) - 1, strip.bottom()));
  return box.intersects(rect()) ? box : QRect();
}

QRect LongTextBox::CursorRect() const {
  LayOut();
  return line_.CursorRect();
}

void LongTextBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  InitStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  painter.setClipRect(contents);
  LayOut();
  const bool draw_cursor = cursor_visible_ && blink_on_ && !preedit_hides_cursor_;
  line_.Draw(painter, palette(), contents, draw_cursor,
             style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
}

bool LongTextBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // The editing keys belong to the box while it has the focus, before any shortcut.
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence::StandardKey ours[] = {QKeySequence::Copy,
                                              QKeySequence::Paste,
                                              QKeySequence::Cut,
                                              QKeySequence::Undo,
                                              QKeySequence::Redo,
                                              QKeySequence::SelectAll,
                                              QKeySequence::MoveToNextWord,
                                              QKeySequence::MoveToPreviousWord,
                                              QKeySequence::SelectNextWord,
                                              QKeySequence::SelectPreviousWord,
                                              QKeySequence::MoveToStartOfLine,
                                              QKeySequence::MoveToEndOfLine,
                                              QKeySequence::SelectStartOfLine,
                                              QKeySequence::SelectEndOfLine,
                                              QKeySequence::DeleteStartOfWord,
                                              QKeySequence::DeleteEndOfWord,
                                              QKeySequence::DeleteCompleteLine};
    if (std::any_of(std::begin(ours), std::end(ours), [key](auto k) { return key->matches(k); })) {
      key->accept();
      return true;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
        modifiers == Qt::KeypadModifier) {
      const int code = key->key();
      if (code < Qt::Key_Escape || code == Qt::Key_Delete || code == Qt::Key_Backspace ||
          code == Qt::Key_Home || code == Qt::Key_End || code == Qt::Key_Left ||
          code == Qt::Key_Right) {
        key->accept();
        return true;
      }
    }
  }
  return QWidget::event(event);
}

void LongTextBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
    QGuiApplication::inputMethod()->commit();
    emit ReturnPressed();
    // Passed on, as a text box does: a dialog's default button may want it too.
    event->ignore();
    return;
  }
  if (HandleKey(event)) {
    // What is selected by the keyboard is offered as the X11 selection, as with the mouse.
    if (QGuiApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
    event->accept();
    return;
  }
  if (IsTypedText(*event)) {
    CommitPreedit();
    Change(Origin::kUser, [&] { text_.Type(event->text()); });
    event->accept();
    return;
  }
  event->ignore();
}

bool LongTextBox::HandleKey(QKeyEvent* event) {
  const QString& text = text_.Text();
  const qsizetype cursor = text_.Cursor();
  const auto move = [&](qsizetype to, bool mark) {
    CommitPreedit();
    Change(Origin::kProgram, [&] { text_.MoveCursor(to, mark); });
  };
  const auto edit = [&](auto&& what) {
    CommitPreedit();
    Change(Origin::kUser, what);
  };
  if (event->matches(QKeySequence::Undo)) {
    Undo();
  } else if (event->matches(QKeySequence::Redo)) {
    Redo();
  } else if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else if (event->matches(QKeySequence::Copy)) {
    Copy();
  } else if (event->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert pastes the X11 selection.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    if (selection) {
      const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
      edit([&] { text_.Paste(pasted); });
    } else {
      Paste();
    }
  } else if (event->matches(QKeySequence::Cut)) {
    Cut();
  } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
    edit([&] {
      text_.SetSelection(cursor, text.size() - cursor);
      CopyTo(QClipboard::Clipboard);
      text_.RemoveSelection();
    });
  } else if (event->matches(QKeySequence::MoveToStartOfLine) ||
             event->matches(QKeySequence::MoveToStartOfBlock) ||
             event->matches(QKeySequence::MoveToStartOfDocument)) {
    move(0, false);
  } else if (event->matches(QKeySequence::MoveToEndOfLine) ||
             event->matches(QKeySequence::MoveToEndOfBlock) ||
             event->matches(QKeySequence::MoveToEndOfDocument)) {
    move(text.size(), false);
  } else if (event->matches(QKeySequence::SelectStartOfLine) ||
             event->matches(QKeySequence::SelectStartOfBlock) ||
             event->matches(QKeySequence::SelectStartOfDocument)) {
    move(0, true);
  } else if (event->matches(QKeySequence::SelectEndOfLine) ||
             event->matches(QKeySequence::SelectEndOfBlock) ||
             event->matches(QKeySequence::SelectEndOfDocument)) {
    move(text.size(), true);
  } else if (event->matches(QKeySequence::MoveToNextChar)) {
    // With a selection the cursor goes to its end rather than a character on.
    move(text_.HasSelection() ? text_.SelectionEnd() : NextCharacter(text, cursor), false);
  } else if (event->matches(QKeySequence::SelectNextChar)) {
    move(NextCharacter(text, cursor), true);
  } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
    move(text_.HasSelection() ? text_.SelectionStart() : PreviousCharacter(text, cursor), false);
  } else if (event->matches(QKeySequence::SelectPreviousChar)) {
    move(PreviousCharacter(text, cursor), true);
  } else if (event->matches(QKeySequence::MoveToNextWord)) {
    move(NextWord(text, cursor), false);
  } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
    move(PreviousWord(text, cursor), false);
  } else if (event->matches(QKeySequence::SelectNextWord)) {
    move(NextWord(text, cursor), true);
  } else if (event->matches(QKeySequence::SelectPreviousWord)) {
    move(PreviousWord(text, cursor), true);
  } else if (event->matches(QKeySequence::Delete)) {
    edit([&] { text_.Delete(); });
  } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
    edit([&] {
      if (!text_.HasSelection()) text_.MoveCursor(NextWord(text, cursor), true);
      text_.Delete();
    });
  } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
    edit([&] {
      if (!text_.HasSelection()) text_.MoveCursor(PreviousWord(text, cursor), true);
      text_.Delete();
    });
  } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
    edit([&] {
      text_.SelectAll();
      CopyTo(QClipboard::Clipboard);
      text_.RemoveSelection();
    });
  } else if (event->key() == Qt::Key_Backspace &&
             !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
    edit([&] { text_.Backspace(); });
  } else {
    return false;
  }
  return true;
}

void LongTextBox::CommitPreedit() {
  if (preedit_.isEmpty()) return;
  // The input method hands over what it composed as a commit of its own.
  QGuiApplication::inputMethod()->commit();
  if (preedit_.isEmpty()) return;
  preedit_.clear();
  preedit_cursor_ = 0;
  preedit_formats_.clear();
  preedit_hides_cursor_ = false;
  laid_out_ = false;
  update();
}

void LongTextBox::inputMethodEvent(QInputMethodEvent* event) {
  const bool composing_changed = event->preeditString() != preedit_;
  Change(Origin::kUser, [&] {
    const bool input = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (input || composing_changed) {
      if (text_.HasSelection()) text_.RemoveSelection();
    }
    if (input) {
      const qsizetype start = text_.Cursor() + event->replacementStart();
      text_.Replace(start, event->replacementLength(), event->commitString());
    }
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
      if (attribute.type == QInputMethodEvent::Selection) {
        text_.SetSelection(attribute.start, attribute.length);
      }
    }
  });
  preedit_ = event->preeditString();
  preedit_cursor_ = static_cast<int>(preedit_.size());
  preedit_hides_cursor_ = false;
  preedit_formats_.clear();
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preedit_cursor_ = attribute.start;
      preedit_hides_cursor_ = attribute.length == 0;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
      if (format.isValid()) preedit_formats_.append({attribute.start, attribute.length, format});
    }
  }
  laid_out_ = false;
  update();
  event->accept();
}

QVariant LongTextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QString& text = text_.Text();
  const qsizetype cursor = text_.Cursor();
  // A long text is told as the stretch around the cursor, with positions within it.
  const qsizetype from =
      std::max<qsizetype>(0, std::min(cursor, text_.Anchor()) - kSurroundingReach);
  const qsizetype to = std::min(text.size(), std::max(cursor, text_.Anchor()) + kSurroundingReach);
  switch (query) {
    case Qt::ImEnabled:
      return isEnabled();
    case Qt::ImCursorRectangle:
      return CursorRect();
    case Qt::ImAnchorRectangle:
      return CursorRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return static_cast<int>(cursor - from);
    case Qt::ImAnchorPosition:
      return static_cast<int>(text_.Anchor() - from);
    case Qt::ImSurroundingText:
      return text.mid(from, to - from);
    case Qt::ImCurrentSelection:
      return text_.SelectedText();
    case Qt::ImTextBeforeCursor:
      return text.mid(from, cursor - from);
    case Qt::ImTextAfterCursor:
      return text.mid(cursor, to - cursor);
    case Qt::ImAbsolutePosition:
      return static_cast<int>(cursor);
    case Qt::ImMaximumTextLength:
      return static_cast<int>(text_.MaxLength());
    case Qt::ImReadOnly:
      return false;
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    default:
      return QWidget::inputMethodQuery(query);
  }
}

void LongTextBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) return;
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && triple_click_timer_.isValid() &&
      triple_click_timer_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      (at - triple_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    SelectAll();
    return;
  }
  const bool mark = event->modifiers() & Qt::ShiftModifier;
  const qsizetype position = CursorPositionAt(at);
  CommitPreedit();
  Change(Origin::kProgram, [&] { text_.MoveCursor(position, mark); });
}

void LongTextBox::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const qsizetype position = CursorPositionAt(event->position().toPoint());
  Change(Origin::kProgram, [&] { text_.MoveCursor(position, true); });
}

void LongTextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!QGuiApplication::clipboard()->supportsSelection()) return;
  if (event->button() == Qt::LeftButton) {
    CopyTo(QClipboard::Selection);
  } else if (event->button() == Qt::MiddleButton) {
    // The X11 selection goes in where the middle button was pressed.
    const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
    Change(Origin::kUser, [&] {
      text_.MoveCursor(text_.Cursor(), false);
      if (!pasted.isEmpty()) text_.Paste(pasted);
    });
  }
}

void LongTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  CommitPreedit();
  SelectWordAt(CursorPositionAt(event->position().toPoint()));
  triple_click_timer_.start();
  triple_click_at_ = event->position().toPoint();
}

void LongTextBox::SelectWordAt(qsizetype position) {
  const QString& text = text_.Text();
  const qsizetype start = PreviousWord(text, NextWord(text, position));
  qsizetype end = NextWord(text, start);
  // A word's spaces stay out of it.
  while (end > position && end > start && text[end - 1].isSpace()) --end;
  Change(Origin::kProgram, [&] {
    text_.MoveCursor(start, false);
    text_.MoveCursor(end, true);
  });
}

void LongTextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QMenu* LongTextBox::CreateStandardContextMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const bool selected = text_.HasSelection();
  connect(AddEntry(menu, WithShortcut(QtText("&Undo"), QKeySequence::Undo), "edit-undo",
                   IsUndoAvailable()),
          &QAction::triggered, this, &LongTextBox::Undo);
  connect(AddEntry(menu, WithShortcut(QtText("&Redo"), QKeySequence::Redo), "edit-redo",
                   IsRedoAvailable()),
          &QAction::triggered, this, &LongTextBox::Redo);
  menu->addSeparator();
  connect(AddEntry(menu, WithShortcut(QtText("Cu&t"), QKeySequence::Cut), "edit-cut", selected),
          &QAction::triggered, this, &LongTextBox::Cut);
  connect(AddEntry(menu, WithShortcut(QtText("&Copy"), QKeySequence::Copy), "edit-copy", selected),
          &QAction::triggered, this, &LongTextBox::Copy);
  connect(AddEntry(menu, WithShortcut(QtText("&Paste"), QKeySequence::Paste), "edit-paste",
                   !QGuiApplication::clipboard()->text().isEmpty()),
          &QAction::triggered, this, &LongTextBox::Paste);
  connect(AddEntry(menu, QtText("Delete"), "edit-delete", selected), &QAction::triggered, this,
          [this] { Change(Origin::kUser, [this] { text_.RemoveSelection(); }); });
  menu->addSeparator();
  const bool all_selected = text_.SelectionStart() == 0 && text_.SelectionEnd() == Text().size();
  connect(AddEntry(menu, WithShortcut(QtText("Select All"), QKeySequence::SelectAll),
                   "edit-select-all", !Text().isEmpty() && !all_selected),
          &QAction::triggered, this, &LongTextBox::SelectAll);
  return menu;
}

void LongTextBox::dragEnterEvent(QDragEnterEvent* event) {
  dragMoveEvent(event);
}

void LongTextBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
  event->acceptProposedAction();
  // The cursor shows where the text would go.
  const qsizetype position = CursorPositionAt(event->position().toPoint());
  Change(Origin::kProgram, [&] { text_.MoveCursor(position, false); });
  cursor_visible_ = true;
  update();
}

void LongTextBox::dragLeaveEvent(QDragLeaveEvent*) {
  if (!hasFocus()) cursor_visible_ = false;
  update();
}

void LongTextBox::dropEvent(QDropEvent* event) {
  const QString dropped = event->mimeData()->text();
  if (dropped.isNull()) {
    event->ignore();
    return;
  }
  const qsizetype position = CursorPositionAt(event->position().toPoint());
  event->acceptProposedAction();
  CommitPreedit();
  Change(Origin::kUser, [&] {
    text_.MoveCursor(position, false);
    text_.Paste(dropped);
  });
  if (!hasFocus()) cursor_visible_ = false;
}

void LongTextBox::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Reached by the keyboard, the whole text is selected, ready to be typed over.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !text_.HasSelection()) {
    SelectAll();
  }
  ShowCursor(true);
  QWidget::focusInEvent(event);
}

void LongTextBox::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Deselect();
  ShowCursor(false);
  QWidget::focusOutEvent(event);
}

void LongTextBox::ShowCursor(bool visible) {
  cursor_visible_ = visible;
  blink_on_ = true;
  blink_timer_.stop();
  const int flash_time = QGuiApplication::styleHints()->cursorFlashTime();
  if (visible && flash_time >= 2) blink_timer_.start(flash_time / 2, this);
  update();
}

void LongTextBox::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_timer_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  blink_on_ = !blink_on_;
  update(CursorRect());
}

void LongTextBox::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
      laid_out_ = false;
      update();
      break;
    case QEvent::ActivationChange:
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void LongTextBox::resizeEvent(QResizeEvent* event) {
  laid_out_ = false;
  QWidget::resizeEvent(event);
}

QSize LongTextBox::sizeHint() const {
  ensurePolished();
  const QFontMetrics metrics = fontMetrics();
  QStyleOptionFrame option;
  InitStyleOption(&option);
  const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
  const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * kSideMargin;
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LongTextBox::minimumSizeHint() const {
  ensurePolished();
  const QFontMetrics metrics = fontMetrics();
  QStyleOptionFrame option;
  InitStyleOption(&option);
  const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
  const int width = metrics.maxWidth() + 2 * kSideMargin;
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

}  // namespace zirkulon
