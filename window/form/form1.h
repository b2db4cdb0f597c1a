#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/keys.h"
#include "calculator/pi_key.h"

class QLabel;

namespace zirkulon {

struct ControlPlace;
class LongTextBox;
class ResultAnnouncement;

// The program's only window: the digit search at the top, the calculator in its frame below, the
// credits and the quit key on the right. Each control's click runs one operation of the engine.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // digit_text is «3.» and the decimal places of π, already loaded.
  explicit Form1(std::string digit_text, QWidget* parent = nullptr);

  // How many characters the user may type into the display: as many as the π key puts into it.
  // The program's own texts may be longer (π with digits appended); they are never cut.
  static constexpr qsizetype kDisplayTypingLimit = kPiDisplayLength;

 private:
  enum class CursorAt { kStart, kEnd };

  // Gives a control made from its place what its role asks for: fonts, limits, its operation.
  void SetUp(const ControlPlace& place, QWidget* control);

  // Presses a calculator key on the display text and shows what it leaves behind.
  void PressCalculatorKey(const Key& key);
  // Shows a text of the calculator's in the display; true when it differs from what was there.
  bool ShowDisplay(const std::string& text, CursorAt cursor);
  void ShowWarning(std::string_view text);

  void Search();
  void CopyDisplay();

  std::string digit_text_;
  CalculatorState state_;
  char sep_;

  LongTextBox* display_ = nullptr;
  LongTextBox* search_box_ = nullptr;
  QLabel* search_result_ = nullptr;
  ResultAnnouncement* announcement_ = nullptr;
};

}  // namespace zirkulon
