#include "form1.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <type_traits>
#include <utility>

#include "calculator/calculator_keys.h"
#include "calculator/operator_keys.h"
#include "calculator/warnings.h"
#include "control_layout.h"
#include "credits.h"
#include "pidigits/digit_search.h"
#include "pidigits/pi_key.h"
#include "undo_history_bound.h"
#include "window_icon.h"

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
  const QString caption = FromUtf8(place.caption);
  QWidget* control = nullptr;
  switch (place.kind) {
    case ControlKind::kLabel:
      control = new QLabel(caption, parent);
      break;
    case ControlKind::kTextBox:
      control = new QLineEdit(parent);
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
  control->setAccessibleName(FromUtf8(place.accessibleName));
  control->setGeometry(PixelRect(place));
  return control;
}

}  // namespace

Form1::Form1(std::string kreiszahl, QWidget* parent)
    : QWidget(parent), kreiszahl_(std::move(kreiszahl)), sep_(DecimalSeparator()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(FromUtf8(kWindowTitle));
  setWindowIcon(ZirkulonIcon());
  resize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
  // The controls have fixed places, so the texts get a fixed size that fits them: 8 points.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  CreateControls();
  SetFonts();
  WireEvents();

  SetLabelText(findChild<QLabel*>(QStringLiteral("Label3")), FromUtf8(kCredits));
  std::string display;
  StartCalculator(state_, display, sep_);
  ShowDisplay(display, CursorAt::kEnd);
  sucheingabe_->setFocus();
}

void Form1::CreateControls() {
  // Tab moves through the controls in the order of the table.
  QWidget* previous = nullptr;
  for (const ControlPlace& place : kControlPlaces) {
    QWidget* control = CreateControl(place, this);
    if (control->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  }
  // The frame is drawn behind the keys it surrounds.
  findChild<QFrame*>(QStringLiteral("Shape1"))->lower();

  readout_ = findChild<QLineEdit*>(QStringLiteral("Readout"));
  sucheingabe_ = findChild<QLineEdit*>(QStringLiteral("Sucheingabe"));
  suchausgabe_ = findChild<QLabel*>(QStringLiteral("Suchausgabe"));

  readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The text box's own limit cuts typing and pastes to the room left before they go in; the
  // program's texts may be longer (see ShowDisplay).
  readout_->setMaxLength(static_cast<int>(kReadoutTypingLimit));
  new UndoHistoryBound(readout_);
  new UndoHistoryBound(sucheingabe_);

  auto* label3 = findChild<QLabel*>(QStringLiteral("Label3"));
  label3->setWordWrap(true);
  label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Form1::SetFonts() {
  auto* label1 = findChild<QLabel*>(QStringLiteral("Label1"));
  QFont bigPi = label1->font();
  bigPi.setPointSize(72);
  label1->setFont(bigPi);
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette red = label1->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  label1->setPalette(red);

  // A result sentence for a five-digit place just fits its 345 pixels at this size.
  QFont result = suchausgabe_->font();
  result.setPointSizeF(7.5);
  suchausgabe_->setFont(result);

  auto* piKey = findChild<QPushButton*>(QStringLiteral("Euro"));
  QFont keyPi = piKey->font();
  keyPi.setPointSize(18);
  piKey->setFont(keyPi);

  QFont sans(QStringLiteral("Sans Serif"), 18);
  sans.setStyleHint(QFont::SansSerif);
  readout_->setFont(sans);
}

void Form1::WireEvents() {
  auto onClick = [this](const QString& name, auto operation) {
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, operation);
  };
  // A calculator key works on the display text; cursor says which end of it stays in view.
  auto onCalculatorKey = [this, onClick](const QString& name, CursorAt cursor, auto key) {
    onClick(name, [this, cursor, key] { RunCalculatorKey(key, cursor); });
  };
  for (int index = 0; index < 10; ++index) {
    onCalculatorKey(
        QStringLiteral("Number%1").arg(index), CursorAt::kEnd,
        [this, index](std::string& display) { PressDigit(state_, display, index, sep_); });
  }
  for (int index = 0; index < 6; ++index) {
    onCalculatorKey(QStringLiteral("Operator%1").arg(index), CursorAt::kEnd,
                    [this, index](std::string& display) {
                      return PressOperator(state_, display, index, sep_);
                    });
  }
  onCalculatorKey(QStringLiteral("Decimal"), CursorAt::kEnd,
                  [this](std::string& display) { PressDecimal(state_, display, sep_); });
  onCalculatorKey(QStringLiteral("Cancel"), CursorAt::kEnd,
                  [this](std::string& display) { PressClear(state_, display, sep_); });
  // After π the display shows the start of the number, «3,14159…».
  onCalculatorKey(QStringLiteral("Euro"), CursorAt::kStart,
                  [this](std::string& display) { PressPi(state_, display, kreiszahl_, sep_); });
  onClick(QStringLiteral("Command1"), [this] { Search(); });
  onClick(QStringLiteral("Kopieren"), [this] { CopyDisplay(); });
  onClick(QStringLiteral("Beenden"), [this] { close(); });

  // Command1 is the default button: Enter in either text box runs the search.
  connect(sucheingabe_, &QLineEdit::returnPressed, this, &Form1::Search);
  connect(readout_, &QLineEdit::returnPressed, this, &Form1::Search);
}

template <class Key>
void Form1::RunCalculatorKey(Key&& key, CursorAt cursor) {
  std::string display = readout_->text().toStdString();
  // Only the operator keys return a warning.
  std::string warning;
  if constexpr (std::is_void_v<std::invoke_result_t<Key&, std::string&>>) {
    key(display);
  } else {
    warning = key(display);
  }
  // The warning comes while the key is evaluating, before the display shows the outcome.
  if (!warning.empty()) ShowWarning(warning);
  ShowDisplay(display, cursor);
}

void Form1::ShowDisplay(const std::string& text, CursorAt cursor) {
  const QString shown = QString::fromStdString(text);
  // The user may type up to the limit, or up to the length of the program's own latest text
  // when that is longer (π with digits appended). The limit is raised before a longer text goes
  // in, so that it is not cut, and lowered after a shorter one; changing it costs no layout.
  const int limit = static_cast<int>(std::max(kReadoutTypingLimit, shown.size()));
  if (limit > readout_->maxLength()) readout_->setMaxLength(limit);
  // Laying out a 50,000-character line is the costly part; skip it when nothing changed.
  if (shown != readout_->text()) readout_->setText(shown);
  if (limit < readout_->maxLength()) readout_->setMaxLength(limit);
  readout_->setCursorPosition(cursor == CursorAt::kStart ? 0 : static_cast<int>(shown.size()));
}

void Form1::ShowWarning(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, FromUtf8(kWarningTitle), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  box.exec();
}

void Form1::Search() {
  SetLabelText(suchausgabe_, QString::fromStdString(SearchDigits(sucheingabe_->text().toStdString(),
                                                                 kreiszahl_, sep_)));
}

void Form1::CopyDisplay() {
  QGuiApplication::clipboard()->setText(readout_->text());
}

}  // namespace zirkulon
