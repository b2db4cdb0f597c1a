#include "window/form/form1.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <variant>

#include "calculator/clear_key.h"
#include "calculator/keypad.h"
#include "calculator/warnings.h"
#include "pidigits/digit_search.h"
#include "window/accessibility/accessible_interfaces.h"
#include "window/accessibility/result_announcement.h"
#include "window/accessibility/screen_reader_keys.h"
#include "window/accessibility/search_box_accessibility.h"
#include "window/accessibility/spoken_text.h"
#include "window/accessibility/text_box_telling.h"
#include "window/form/control_layout.h"
#include "window/form/credits.h"
#include "window/form/display_font.h"
#include "window/form/search_result_label.h"
#include "window/form/window_icon.h"
#include "window/text_box/long_text_box.h"

namespace zirkulon {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The engine takes the separator as one char; a separator beyond ASCII cannot be one.
char DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  if (!point.isEmpty() && point.front().unicode() < 0x80) return point.front().toLatin1();
  return '.';
}

// A label's accessible name follows its text, so that screen readers read what it shows.
void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->setAccessibleName(text);
}

QWidget* CreateControl(const ControlPlace& place, QWidget* parent) {
  const QString caption = FromUtf8(CaptionOf(place));
  QWidget* control = nullptr;
  switch (KindOf(place.role)) {
    case ControlKind::kLabel:
      control = new QLabel(caption, parent);
      break;
    case ControlKind::kTextBox:
      // Both boxes hold texts of 50,000 characters; they lay out only what they show.
      control = new LongTextBox(parent);
      break;
    case ControlKind::kButton: {
      auto* button = new QPushButton(caption, parent);
      // Enter presses the focused key, as the space bar does.
      button->setAutoDefault(true);
      control = button;
      break;
    }
    case ControlKind::kFrame: {
      auto* frame = new QFrame(parent);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      frame->setLineWidth(2);
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      control = frame;
      break;
    }
  }
  control->setObjectName(FromUtf8(place.name));
  control->setAccessibleName(place.accessible_name.empty() ? caption
                                                           : FromUtf8(place.accessible_name));
  control->setToolTip(FromUtf8(place.tooltip));
  control->setAccessibleDescription(
      FromUtf8(place.description.empty() ? place.tooltip : place.description));
  control->setGeometry(PixelRect(place));
  ApplyTextLook(place, control, parent->font());
  return control;
}

}  // namespace

Form1::Form1(std::string digit_text, QWidget* parent)
    : QWidget(parent), digit_text_(std::move(digit_text)), sep_(DecimalSeparator()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(FromUtf8(kWindowTitle));
  setWindowIcon(ZirkulonIcon());
  InstallAccessibleInterfaces();
  // The window is a window to screen readers, named by its title.
  GiveAccessibleRole(*this, QAccessible::Window);
  const QSize design(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
  resize(design);
  // Smaller than its design the window would cut keys off; larger leaves the controls in place.
  setMinimumSize(design);
  QFont small = font();
  small.setPointSize(kWindowPointSize);
  setFont(small);

  // Tab moves through the controls in the order of the table.
  QWidget* previous = nullptr;
  for (const ControlPlace& place : kControlPlaces) {
    QWidget* control = CreateControl(place, this);
    SetUp(place, control);
    if (control->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  }
  // Enter in either text box runs the search, as the search key does.
  connect(search_box_, &LongTextBox::ReturnPressed, this, &Form1::Search);
  connect(display_, &LongTextBox::ReturnPressed, this, &Form1::Search);
  announcement_ = new ResultAnnouncement(this);
  for (LongTextBox* box : {search_box_, display_}) TellScreenReadersOf(*box, *announcement_);
  KeepKeypadEnterForScreenReaders(*this);

  std::string display;
  PressClear(state_, display, sep_);
  ShowDisplay(display, CursorAt::kEnd);
  search_box_->setFocus();
}

void Form1::SetUp(const ControlPlace& place, QWidget* control) {
  auto* label = qobject_cast<QLabel*>(control);
  auto* button = qobject_cast<QPushButton*>(control);
  auto* text_box = qobject_cast<LongTextBox*>(control);
  switch (place.role) {
    case ControlRole::kLabel:
    case ControlRole::kBigPi:
      // Their look is all they need, from the control table.
      break;
    case ControlRole::kSearchBox:
      search_box_ = text_box;
      // A longer sequence than the digit text itself cannot be found.
      search_box_->SetMaxLength(static_cast<qsizetype>(digit_text_.size()));
      break;
    case ControlRole::kSearchKey:
      connect(button, &QPushButton::clicked, this, &Form1::Search);
      break;
    case ControlRole::kSearchResult:
      search_result_ = label;
      PrepareSearchResultLabel(*label);
      break;
    case ControlRole::kCalculatorKey: {
      const Key key = *place.key;
      connect(button, &QPushButton::clicked, this, [this, key] { PressCalculatorKey(key); });
      break;
    }
    case ControlRole::kDisplay: {
      display_ = text_box;
      // Owned by the display, it follows the display's text from here on.
      new DisplayFont(display_, FontFor(place, font()));
      // The display's own limit cuts typing and pastes to the room left before they go in; the
      // program's texts may be longer, and typing then takes nothing.
      display_->SetMaxLength(kDisplayTypingLimit);
      break;
    }
    case ControlRole::kCredits:
      label->setWordWrap(true);
      SetLabelText(label, FromUtf8(kCredits));
      break;
    case ControlRole::kCopyKey:
      connect(button, &QPushButton::clicked, this, &Form1::CopyDisplay);
      break;
    case ControlRole::kQuitKey:
      connect(button, &QPushButton::clicked, this, &QWidget::close);
      break;
    case ControlRole::kFrame:
      // Drawn behind the keys it surrounds.
      control->lower();
      break;
  }
}

void Form1::PressCalculatorKey(const Key& key) {
  const KeyOutcome outcome =
      PressKey(state_, display_->Text().toStdString(), key, {sep_, digit_text_});
  // The warning comes while the key is evaluating, before the display shows the outcome.
  if (!outcome.warning.empty()) ShowWarning(outcome.warning);
  // A key that typed into the number keeps its end in view, where the digits appear; the other
  // keys show its start: the sign and the leading digits.
  const bool changed =
      ShowDisplay(outcome.display, outcome.typed_into_number ? CursorAt::kEnd : CursorAt::kStart);
  // Every press is answered, a refusal once its box is closed: with the operand it left. An
  // operator that waits for the next number says its name; so does the decimal key, with the
  // display whether it changed or not, since a second point changes nothing.
  const bool decimal_point = std::holds_alternative<DecimalPointKey>(key);
  const std::string_view key_name =
      outcome.waits_for_next_number || decimal_point ? PlaceOf(key).accessible_name : "";
  announcement_->Announce(
      display_, FromUtf8(SpokenKeyAnswer(outcome.display, changed || decimal_point, key_name)));
}

bool Form1::ShowDisplay(const std::string& text, CursorAt cursor) {
  const QString shown = QString::fromStdString(text);
  const qsizetype cursor_position = cursor == CursorAt::kStart ? 0 : shown.size();
  // The text and its cursor go in as one change. A key that leaves the text as it was moves only
  // the cursor, and what the user typed before stays undoable.
  return display_->SetText(shown, cursor_position);
}

void Form1::ShowWarning(std::string_view text) {
  QMessageBox box(QMessageBox::Warning, FromUtf8(kWarningTitle), FromUtf8(text), QMessageBox::Ok,
                  this);
  box.exec();
}

void Form1::Search() {
  const DigitSearchResult result =
      SearchDigits(search_box_->Text().toStdString(), digit_text_, sep_);
  ShowSearchResult(*search_result_, FromUtf8(ResultSentence(result)),
                   result.NamesSequence() ? static_cast<qsizetype>(result.typed.size()) : 0);
  const QString spoken = FromUtf8(SpokenSearchResult(result));
  // Each search is told once: by the search box's description where its change is spoken, else
  // by an announcement, also for the same sentence again, which changes no description.
  const bool description_is_told = SearchBoxTellsItsDescription(*search_box_);
  const bool description_changed = DescribeSearchBox(*search_box_, spoken);
  if (!description_is_told || !description_changed) {
    announcement_->Announce(search_result_, spoken);
  }
}

void Form1::CopyDisplay() {
  QGuiApplication::clipboard()->setText(display_->Text());
  announcement_->Announce(display_, FromUtf8(SpokenCopy(display_->Text().toStdString())));
}

}  // namespace zirkulon
