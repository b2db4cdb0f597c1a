#include "window/text_box/long_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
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

#include "window/editing/cursor_steps.h"
#include "window/text_box/key_table.h"
#include "window/text_box/text_box_menu.h"

namespace zirkulon {
namespace {

// A text box keeps this many pixels free between its contents and its text on either side,
// and one above or below a text aligned to the top or the bottom.
constexpr int kSideMargin = 2;
constexpr int kVerticalMargin = 1;

// What an input method is told of the text around the cursor: enough for any composition.
constexpr qsizetype kSurroundingReach = 500;

}  // namespace

LongTextBox::LongTextBox(QWidget* parent) : QWidget(parent) {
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

bool LongTextBox::FinishChange(ChangeCause cause) {
  const TextChange change = model_.TakeChange();
  if (change.IsEmpty()) return false;
  // A new text is shown from its start again; an edit keeps the scrolling where it was.
  if (change.set_whole) line_.TextReplaced();
  laid_out_ = false;
  blink_on_ = true;
  update();
  emit Changed(change, cause);
  if (change.text_changed) {
    emit TextChanged(model_.Text());
    if (!change.set_whole) emit TextEdited(model_.Text());
  }
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
  return change.text_changed;
}

bool LongTextBox::SetText(const QString& text, qsizetype cursor) {
  return Edit([&] { model_.SetText(text, cursor); });
}

void LongTextBox::SetMaxLength(qsizetype max_length) {
  model_.SetMaxLength(max_length);
}

void LongTextBox::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  laid_out_ = false;
  update();
}

void LongTextBox::SetCursorPosition(qsizetype position) {
  Edit([&] { model_.MoveCursor(position, false); });
}

void LongTextBox::SetSelection(qsizetype start, qsizetype length) {
  Edit([&] { model_.SetSelection(start, length); });
}

void LongTextBox::SelectAll() {
  Edit([&] { model_.SelectAll(); });
}

void LongTextBox::Deselect() {
  Edit([&] { model_.MoveCursor(model_.Cursor(), false); }, Composition::kKeep);
}

void LongTextBox::ReplaceText(qsizetype start, qsizetype length, const QString& text) {
  Edit([&] { model_.Replace(start, length, text); });
}

void LongTextBox::Cut() {
  Edit([&] { CutSelection(); }, Composition::kKeep);
}

void LongTextBox::CutSelection() {
  if (!model_.HasSelection()) return;
  CopyTo(QClipboard::Clipboard);
  // A cut is Delete on the selection: what is typed next goes with it into one undo step.
  model_.Run(EditCommand::kDeleteNextCharacter);
}

void LongTextBox::Copy() const {
  CopyTo(QClipboard::Clipboard);
}

void LongTextBox::CopyTo(QClipboard::Mode mode) const {
  if (!model_.HasSelection()) return;
  QGuiApplication::clipboard()->setText(model_.SelectedText(), mode);
}

void LongTextBox::Paste() {
  Edit([&] { PasteFrom(QClipboard::Clipboard); }, Composition::kKeep);
}

void LongTextBox::PasteFrom(QClipboard::Mode mode) {
  model_.Paste(QGuiApplication::clipboard()->text(mode));
}

void LongTextBox::Undo() {
  Edit([&] { model_.Run(EditCommand::kUndo); });
}

void LongTextBox::Redo() {
  Edit([&] { model_.Run(EditCommand::kRedo); });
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
  state.text = &model_.Text();
  state.cursor = model_.Cursor();
  state.selection_start = model_.SelectionStart();
  state.selection_end = model_.SelectionEnd();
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
  if (position < 0 || position >= model_.Text().size()) return {};
  const qsizetype next = NextCharacter(model_.Text(), position);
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
    if (ClaimsKey(*key)) {
      key->accept();
      return true;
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
  if (const std::optional<KeyCommand> command = CommandForKey(*event)) {
    RunKeyCommand(*command);
    // What is selected by the keyboard is offered as the X11 selection, as with the mouse.
    if (QGuiApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
    event->accept();
    return;
  }
  if (const QString typed = TypedText(*event); !typed.isEmpty()) {
    Edit([&] { model_.Type(typed); });
    event->accept();
    return;
  }
  event->ignore();
}

void LongTextBox::RunKeyCommand(const KeyCommand& command) {
  if (const auto* edit = std::get_if<EditCommand>(&command)) {
    Edit([&] { model_.Run(*edit); });
    return;
  }
  const ClipboardCommand clipboard_command = std::get<ClipboardCommand>(command);
  // Copy, cut and paste leave a composition as it is, as the menu's entries do.
  const bool keeps_composition = clipboard_command == ClipboardCommand::kCopy ||
                                 clipboard_command == ClipboardCommand::kCut ||
                                 clipboard_command == ClipboardCommand::kPaste;
  Edit(
      [&] {
        switch (clipboard_command) {
          case ClipboardCommand::kCopy:
            CopyTo(QClipboard::Clipboard);
            break;
          case ClipboardCommand::kCut:
            CutSelection();
            break;
          case ClipboardCommand::kPaste:
            PasteFrom(QClipboard::Clipboard);
            break;
          case ClipboardCommand::kPasteSelection:
            PasteFrom(QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                        : QClipboard::Clipboard);
            break;
          case ClipboardCommand::kCutToEnd:
            model_.SetSelection(model_.Cursor(), model_.Text().size() - model_.Cursor());
            CutSelection();
            break;
          case ClipboardCommand::kCutAll:
            model_.SelectAll();
            CutSelection();
            break;
        }
      },
      keeps_composition ? Composition::kKeep : Composition::kCommit);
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
  const bool input = !event->commitString().isEmpty() || event->replacementLength() > 0;
  // The input method's own event: the composition it brings is the box's from here on.
  Edit(
      [&] {
        // A composition begins by taking the selection away, as Delete does.
        if ((input || composing_changed) && model_.HasSelection()) {
          model_.Run(EditCommand::kDeleteNextCharacter);
        }
        if (input) {
          model_.CommitInput(event->replacementStart(), event->replacementLength(),
                             event->commitString());
        }
        for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
          if (attribute.type == QInputMethodEvent::Selection) {
            model_.SetSelection(attribute.start, attribute.length);
          }
        }
      },
      Composition::kKeep);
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
  const QString& text = model_.Text();
  const qsizetype cursor = model_.Cursor();
  // A long text is told as the stretch around the cursor, with positions within it.
  const qsizetype from =
      std::max<qsizetype>(0, std::min(cursor, model_.Anchor()) - kSurroundingReach);
  const qsizetype to = std::min(text.size(), std::max(cursor, model_.Anchor()) + kSurroundingReach);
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
      return static_cast<int>(model_.Anchor() - from);
    case Qt::ImSurroundingText:
      return text.mid(from, to - from);
    case Qt::ImCurrentSelection:
      return model_.SelectedText();
    case Qt::ImTextBeforeCursor:
      return text.mid(from, cursor - from);
    case Qt::ImTextAfterCursor:
      return text.mid(cursor, to - cursor);
    case Qt::ImAbsolutePosition:
      return static_cast<int>(cursor);
    case Qt::ImMaximumTextLength:
      return static_cast<int>(model_.MaxLength());
    case Qt::ImReadOnly:
      return false;
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    default:
      return QWidget::inputMethodQuery(query);
  }
}

void LongTextBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  press_at_ = at;
  if (event->button() == Qt::RightButton) return;
  if (event->button() == Qt::LeftButton && triple_click_timer_.isValid() &&
      triple_click_timer_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      (at - triple_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    SelectAll();
    return;
  }
  const bool mark = event->modifiers() & Qt::ShiftModifier;
  const qsizetype position = CursorPositionAt(at);
  Edit([&] { model_.MoveCursor(position, mark); });
}

void LongTextBox::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  // A drag that leaves the line far enough upwards selects to the text's start, downwards to its
  // end (in a right-to-left box the other way round), as a text box does.
  const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
  const bool right_to_left = layoutDirection() == Qt::RightToLeft;
  qsizetype position = 0;
  if (threshold > 0 && at.y() > press_at_.y() + threshold) {
    position = right_to_left ? 0 : model_.Text().size();
  } else if (threshold > 0 && at.y() + threshold < press_at_.y()) {
    position = right_to_left ? model_.Text().size() : 0;
  } else {
    position = CursorPositionAt(at);
  }
  Edit([&] { model_.MoveCursor(position, true); }, Composition::kKeep);
}

void LongTextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!QGuiApplication::clipboard()->supportsSelection()) return;
  if (event->button() == Qt::LeftButton) {
    CopyTo(QClipboard::Selection);
  } else if (event->button() == Qt::MiddleButton) {
    // The X11 selection goes in where the middle button was pressed.
    Edit(
        [&] {
          model_.MoveCursor(model_.Cursor(), false);
          PasteFrom(QClipboard::Selection);
        },
        Composition::kKeep);
  }
}

void LongTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Edit([&] { model_.SelectWordAt(CursorPositionAt(event->position().toPoint())); });
  triple_click_timer_.start();
  triple_click_at_ = event->position().toPoint();
}

void LongTextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QMenu* LongTextBox::CreateStandardContextMenu() {
  const bool selected = HasSelectedText();
  const bool all_selected = selected && SelectionLength() == Text().size();
  return CreateTextBoxMenu(
      this, {.undo = {IsUndoAvailable(), [this] { Undo(); }},
             .redo = {IsRedoAvailable(), [this] { Redo(); }},
             .cut = {selected, [this] { Cut(); }},
             .copy = {selected, [this] { Copy(); }},
             .paste = {!QGuiApplication::clipboard()->text().isEmpty(), [this] { Paste(); }},
             .remove = {selected, [this] { DeleteSelectedText(); }},
             .select_all = {!Text().isEmpty() && !all_selected, [this] { SelectAll(); }}});
}

void LongTextBox::DeleteSelectedText() {
  Edit([&] { model_.RemoveSelection(); }, Composition::kKeep);
}

void LongTextBox::dragEnterEvent(QDragEnterEvent* event) {
  dragMoveEvent(event);
}

void LongTextBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
  event->acceptProposedAction();
  // The cursor shows where the text would go.
  Edit([&] { model_.MoveCursor(CursorPositionAt(event->position().toPoint()), false); },
       Composition::kKeep);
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
  Edit([&] {
    model_.MoveCursor(position, false);
    // Dropped text goes in as typed there.
    model_.Type(dropped);
  });
  if (!hasFocus()) cursor_visible_ = false;
}

void LongTextBox::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Reached by the keyboard, the whole text is selected, ready to be typed over: a change that
  // comes with the focus, which screen readers read with the box as it gets the focus right after
  // this.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !model_.HasSelection()) {
    Edit([&] { model_.SelectAll(); }, Composition::kCommit, ChangeCause::kFocusIn);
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
