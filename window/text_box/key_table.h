#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "window/editing/editable_text.h"

class QKeyEvent;

// Which keys the text boxes take and what each asks of them. The one table serves both
// to claim a key ahead of the window's shortcuts and to handle it.
namespace zirkulon {

// The commands that go through the clipboard; the rest are the text's own.
enum class ClipboardCommand {
  kCopy,
  kCut,
  kPaste,
  // Ctrl+Shift+Insert: the X11 selection, where there is one.
  kPasteSelection,
  // Cut from the cursor to the end, and cut the whole text.
  kCutToEnd,
  kCutAll,
};
using KeyCommand = std::variant<EditCommand, ClipboardCommand>;

// Whether the platform's keys are those of Windows, where Left and Right step from the cursor also
// with a selection, rather than to the selection's start or end. Of Qt's key tables, Windows's
// alone has no key that cuts to the end of the line.
bool HasWindowsKeys();

// The command of an editing key (the platform's standard keys, and Backspace).
std::optional<KeyCommand> CommandForKey(const QKeyEvent& event);

// What a key types, as a text box takes it: printable characters and formatting marks, but not
// Control with a key, which is a command (AltGr, Control with Alt, still types). Empty for none.
QString TypedText(const QKeyEvent& event);

// Whether the box takes the key before the window's shortcuts do: the editing keys, and the keys
// that type without a modifier.
bool ClaimsKey(const QKeyEvent& event);

}  // namespace zirkulon
