// The text boxes' key table on its own, without a window: which command each of the platform's
// editing keys gives, that the box claims every key it handles, and what keys type.
#include "window/text_box/key_table.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace zirkulon {
namespace {

QKeyEvent Press(QKeyCombination combination, const QString& text = {}) {
  return QKeyEvent(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
}

struct StandardKeyRow {
  QKeySequence::StandardKey key;
  KeyCommand command;
};

// Each standard key the box takes, and what it asks. Keys that several standard keys share
// (none do on X11) would give the command of the first.
const StandardKeyRow kStandardKeys[] = {
    {QKeySequence::Undo, EditCommand::kUndo},
    {QKeySequence::Redo, EditCommand::kRedo},
    {QKeySequence::SelectAll, EditCommand::kSelectAll},
    {QKeySequence::Copy, ClipboardCommand::kCopy},
    {QKeySequence::Cut, ClipboardCommand::kCut},
    {QKeySequence::DeleteEndOfLine, ClipboardCommand::kCutToEnd},
    {QKeySequence::DeleteCompleteLine, ClipboardCommand::kCutAll},
    {QKeySequence::MoveToStartOfLine, EditCommand::kMoveToStart},
    {QKeySequence::MoveToStartOfDocument, EditCommand::kMoveToStart},
    {QKeySequence::MoveToEndOfLine, EditCommand::kMoveToEnd},
    {QKeySequence::MoveToEndOfDocument, EditCommand::kMoveToEnd},
    {QKeySequence::SelectStartOfLine, EditCommand::kSelectToStart},
    {QKeySequence::SelectStartOfDocument, EditCommand::kSelectToStart},
    {QKeySequence::SelectEndOfLine, EditCommand::kSelectToEnd},
    {QKeySequence::SelectEndOfDocument, EditCommand::kSelectToEnd},
    {QKeySequence::MoveToNextChar, EditCommand::kMoveToNextCharacter},
    {QKeySequence::MoveToPreviousChar, EditCommand::kMoveToPreviousCharacter},
    {QKeySequence::SelectNextChar, EditCommand::kSelectNextCharacter},
    {QKeySequence::SelectPreviousChar, EditCommand::kSelectPreviousCharacter},
    {QKeySequence::MoveToNextWord, EditCommand::kMoveToNextWord},
    {QKeySequence::MoveToPreviousWord, EditCommand::kMoveToPreviousWord},
    {QKeySequence::SelectNextWord, EditCommand::kSelectNextWord},
    {QKeySequence::SelectPreviousWord, EditCommand::kSelectPreviousWord},
    {QKeySequence::Delete, EditCommand::kDeleteNextCharacter},
    {QKeySequence::DeleteEndOfWord, EditCommand::kDeleteToNextWord},
    {QKeySequence::DeleteStartOfWord, EditCommand::kDeleteToPreviousWord},
};

// Left and Right keep to a selection's ends, but where the platform's keys are Windows's.
KeyCommand OnThisPlatform(const KeyCommand& command) {
  if (!HasWindowsKeys()) return command;
  if (command == KeyCommand(EditCommand::kMoveToPreviousCharacter)) {
    return EditCommand::kStepToPreviousCharacter;
  }
  if (command == KeyCommand(EditCommand::kMoveToNextCharacter)) {
    return EditCommand::kStepToNextCharacter;
  }
  return command;
}

TEST(KeyTable, EveryBindingOfAnEditingKeyGivesItsCommandAndIsClaimed) {
  int bindings = 0;
  for (const StandardKeyRow& row : kStandardKeys) {
    for (const QKeySequence& sequence : QKeySequence::keyBindings(row.key)) {
      if (sequence.count() != 1) continue;
      SCOPED_TRACE(sequence.toString().toStdString());
      const QKeyEvent press = Press(sequence[0]);
      const std::optional<KeyCommand> command = CommandForKey(press);
      ASSERT_TRUE(command.has_value());
      EXPECT_EQ(*command, OnThisPlatform(row.command));
      EXPECT_TRUE(ClaimsKey(press));
      ++bindings;
    }
  }
  // The platform knows the editing keys: the test ran on most of them.
  EXPECT_GE(bindings, 20);
}

// The keys whose meaning is the box's own rather than a standard key's.
TEST(KeyTable, BackspaceAndThePasteKeys) {
  for (const QKeySequence& sequence : QKeySequence::keyBindings(QKeySequence::Paste)) {
    SCOPED_TRACE(sequence.toString().toStdString());
    const bool selection =
        sequence[0] == (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Insert);
    EXPECT_EQ(CommandForKey(Press(sequence[0])),
              KeyCommand(selection ? ClipboardCommand::kPasteSelection : ClipboardCommand::kPaste));
  }
  for (Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    const QKeyEvent backspace = Press(modifiers | Qt::Key_Backspace);
    EXPECT_EQ(CommandForKey(backspace), KeyCommand(EditCommand::kDeletePreviousCharacter));
    EXPECT_TRUE(ClaimsKey(backspace));
  }
  // Without Control, whatever else is held, Backspace deletes a character.
  EXPECT_EQ(CommandForKey(Press(Qt::MetaModifier | Qt::Key_Backspace)),
            KeyCommand(EditCommand::kDeletePreviousCharacter));
  // Control with Backspace deletes a word: Control+Backspace itself by the standard key, and with
  // more held, by selecting a word back and deleting.
  EXPECT_EQ(CommandForKey(Press(Qt::ControlModifier | Qt::Key_Backspace)),
            KeyCommand(EditCommand::kDeleteToPreviousWord));
  EXPECT_EQ(CommandForKey(Press(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backspace)),
            KeyCommand(EditCommand::kSelectPreviousWordAndDelete));
}

struct TypingRow {
  const char* name;
  QKeyCombination key;
  QString text;  // what the key event carries
  QString typed;
  bool claimed;
};

TEST(KeyTable, WhatKeysType) {
  const TypingRow rows[] = {
      {"a digit", Qt::Key_7, "7", "7", true},
      {"a capital", Qt::ShiftModifier | Qt::Key_A, "A", "A", true},
      {"the space bar", Qt::Key_Space, " ", " ", true},
      {"a keypad digit", Qt::KeypadModifier | Qt::Key_5, "5", "5", true},
      {"a letter beyond ASCII", Qt::Key_Udiaeresis, "ü", "ü", true},
      {"an emoji, a surrogate pair", Qt::Key_unknown, QString::fromUcs4(U"\U0001F600"),
       QString::fromUcs4(U"\U0001F600"), false},
      {"AltGr, Control with Alt", Qt::ControlModifier | Qt::AltModifier | Qt::Key_E, "€", "€",
       false},
      {"a mark of direction with Control and Shift",
       Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_unknown, QString(QChar(0x200E)),
       QString(QChar(0x200E)), false},
      {"Control with a letter", Qt::ControlModifier | Qt::Key_Q, "\x11", "", false},
      {"Control with a digit", Qt::ControlModifier | Qt::Key_7, "7", "", false},
      {"a control character", Qt::Key_Tab, "\t", "", false},
      {"Escape", Qt::Key_Escape, "\x1b", "", false},
      {"Return, which the window's search takes", Qt::Key_Return, "\r", "", false},
  };
  for (const TypingRow& row : rows) {
    SCOPED_TRACE(row.name);
    const QKeyEvent press = Press(row.key, row.text);
    EXPECT_EQ(TypedText(press), row.typed);
    EXPECT_FALSE(CommandForKey(press).has_value());
    EXPECT_EQ(ClaimsKey(press), row.claimed);
  }
}

}  // namespace
}  // namespace zirkulon

// The platform's key bindings come from its theme, which a QGuiApplication loads; no window is
// shown.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
