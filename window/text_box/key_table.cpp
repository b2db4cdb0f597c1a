#include "window/text_box/key_table.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace zirkulon {
namespace {

struct KeyRow {
  QKeySequence::StandardKey key;
  KeyCommand command;
};

// Asked in this order; the first row whose key matches decides.
constexpr KeyRow kKeyRows[] = {
    {QKeySequence::Undo, EditCommand::kUndo},
    {QKeySequence::Redo, EditCommand::kRedo},
    {QKeySequence::SelectAll, EditCommand::kSelectAll},
    {QKeySequence::Copy, ClipboardCommand::kCopy},
    {QKeySequence::Paste, ClipboardCommand::kPaste},
    {QKeySequence::Cut, ClipboardCommand::kCut},
    {QKeySequence::DeleteEndOfLine, ClipboardCommand::kCutToEnd},
    {QKeySequence::MoveToStartOfLine, EditCommand::kMoveToStart},
    {QKeySequence::MoveToStartOfBlock, EditCommand::kMoveToStart},
    {QKeySequence::MoveToStartOfDocument, EditCommand::kMoveToStart},
    {QKeySequence::MoveToEndOfLine, EditCommand::kMoveToEnd},
    {QKeySequence::MoveToEndOfBlock, EditCommand::kMoveToEnd},
    {QKeySequence::MoveToEndOfDocument, EditCommand::kMoveToEnd},
    {QKeySequence::SelectStartOfLine, EditCommand::kSelectToStart},
    {QKeySequence::SelectStartOfBlock, EditCommand::kSelectToStart},
    {QKeySequence::SelectStartOfDocument, EditCommand::kSelectToStart},
    {QKeySequence::SelectEndOfLine, EditCommand::kSelectToEnd},
    {QKeySequence::SelectEndOfBlock, EditCommand::kSelectToEnd},
    {QKeySequence::SelectEndOfDocument, EditCommand::kSelectToEnd},
    {QKeySequence::MoveToNextChar, EditCommand::kMoveToNextCharacter},
    {QKeySequence::SelectNextChar, EditCommand::kSelectNextCharacter},
    {QKeySequence::MoveToPreviousChar, EditCommand::kMoveToPreviousCharacter},
    {QKeySequence::SelectPreviousChar, EditCommand::kSelectPreviousCharacter},
    {QKeySequence::MoveToNextWord, EditCommand::kMoveToNextWord},
    {QKeySequence::MoveToPreviousWord, EditCommand::kMoveToPreviousWord},
    {QKeySequence::SelectNextWord, EditCommand::kSelectNextWord},
    {QKeySequence::SelectPreviousWord, EditCommand::kSelectPreviousWord},
    {QKeySequence::Delete, EditCommand::kDeleteNextCharacter},
    {QKeySequence::DeleteEndOfWord, EditCommand::kDeleteToNextWord},
    {QKeySequence::DeleteStartOfWord, EditCommand::kDeleteToPreviousWord},
    {QKeySequence::DeleteCompleteLine, ClipboardCommand::kCutAll},
};

bool IsTypingModifiers(Qt::KeyboardModifiers modifiers) {
  return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
         modifiers == Qt::KeypadModifier;
}

}  // namespace

bool HasWindowsKeys() {
  return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

std::optional<KeyCommand> CommandForKey(const QKeyEvent& event) {
  for (const KeyRow& row : kKeyRows) {
    if (!event.matches(row.key)) continue;
    // Where the keys are Windows's, Left and Right step from the cursor, also with a selection.
    if (row.key == QKeySequence::MoveToPreviousChar && HasWindowsKeys()) {
      return EditCommand::kStepToPreviousCharacter;
    }
    if (row.key == QKeySequence::MoveToNextChar && HasWindowsKeys()) {
      return EditCommand::kStepToNextCharacter;
    }
    // Of the paste keys, Ctrl+Shift+Insert pastes the X11 selection.
    if (row.key == QKeySequence::Paste && event.key() == Qt::Key_Insert &&
        event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
      return ClipboardCommand::kPasteSelection;
    }
    return row.command;
  }
  // Backspace is no standard key of its own: with Control (Control+Backspace is one) it deletes
  // by a word, and without Control, whatever else is held, it deletes a character.
  if (event.key() == Qt::Key_Backspace) {
    return event.modifiers() & Qt::ControlModifier ? EditCommand::kSelectPreviousWordAndDelete
                                                   : EditCommand::kDeletePreviousCharacter;
  }
  return std::nullopt;
}

QString TypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return {};
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format) return text;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
    return {};
  }
  const bool printable = first.isPrint() || first.category() == QChar::Other_PrivateUse ||
                         (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
  return printable ? text : QString();
}

bool ClaimsKey(const QKeyEvent& event) {
  if (CommandForKey(event)) return true;
  // The keys below Escape are the ones that type: letters, digits, marks and the space bar.
  return IsTypingModifiers(event.modifiers()) && event.key() < Qt::Key_Escape;
}

}  // namespace zirkulon
