#pragma once

#include <QWidget>
#include <string>

#include "calculator/calculator_state.h"
#include "pidigits/keypad.h"

class QLabel;
class QLineEdit;

namespace zirkulon {

struct ControlPlace;
class ReadoutFont;

// The program's only window: the digit search at the top, the calculator in its frame below, the
// credits and the quit key on the right. Each control's click runs one operation of the engine.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // kreiszahl is the digit text, «3.» and the decimal places of π, already loaded.
  explicit Form1(std::string kreiszahl, QWidget* parent = nullptr);

  // How many characters the user may type into the display.
  static constexpr qsizetype kReadoutTypingLimit = 50000;

 private:
  enum class CursorAt { kStart, kEnd };

  // Gives a control made from its place what its role asks for: fonts, limits, its operation.
  void SetUp(const ControlPlace& place, QWidget* control);

  // Presses a calculator key on the display text and shows what it leaves behind.
  void PressCalculatorKey(CalculatorKey key);
  void ShowDisplay(const std::string& text, CursorAt cursor);
  void ShowWarning(const std::string& text);

  void Search();
  void CopyDisplay();

  std::string kreiszahl_;
  CalculatorState state_;
  char sep_;

  QLineEdit* readout_ = nullptr;
  QLineEdit* sucheingabe_ = nullptr;
  QLabel* suchausgabe_ = nullptr;
  ReadoutFont* readout_font_ = nullptr;
};

}  // namespace zirkulon
