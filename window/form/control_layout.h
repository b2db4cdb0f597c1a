#pragma once

#include <QFont>
#include <QRect>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "calculator/keys.h"

class QWidget;

// Every control of the window: what it is for, where it sits, and for the calculator's keys,
// which key it is. Places are kept in twips (1/1440 inch), the unit the layout was drawn in, and
// converted to pixels once: 15 twips are one pixel at 96 dpi, and Qt's high-DPI scaling takes it
// from there.
namespace zirkulon {

inline constexpr int kTwipsPerPixel = 15;

enum class ControlKind { kLabel, kTextBox, kButton, kFrame };

// What the window does with a control.
enum class ControlRole {
  kLabel,          // a label that only shows its caption
  kBigPi,          // the large red π
  kSearchBox,      // where the digit sequence is typed
  kSearchKey,      // runs the search
  kSearchResult,   // the result sentence of the search
  kCalculatorKey,  // a key of the keypad
  kDisplay,        // the calculator's display
  kCredits,        // the credits text, set at start
  kCopyKey,        // copies the display to the clipboard
  kQuitKey,        // ends the program
  kFrame,          // the frame around the calculator
};

constexpr ControlKind KindOf(ControlRole role) {
  switch (role) {
    case ControlRole::kSearchBox:
    case ControlRole::kDisplay:
      return ControlKind::kTextBox;
    case ControlRole::kSearchKey:
    case ControlRole::kCalculatorKey:
    case ControlRole::kCopyKey:
    case ControlRole::kQuitKey:
      return ControlKind::kButton;
    case ControlRole::kFrame:
      return ControlKind::kFrame;
    case ControlRole::kLabel:
    case ControlRole::kBigPi:
    case ControlRole::kSearchResult:
    case ControlRole::kCredits:
      return ControlKind::kLabel;
  }
  return ControlKind::kLabel;  // not reached: every role is handled above
}

// How a control's text looks where it differs from the window's.
struct TextLook {
  double point_size = 0;    // 0 keeps the window's
  bool sans_serif = false;  // the system's sans-serif face rather than the window's
  std::optional<unsigned> colour = std::nullopt;  // 0xRRGGBB
  Qt::Alignment alignment = {};                   // none keeps the control's own
};

// Where a control sits, in twips inside the client area.
struct TwipsRect {
  int left, top, width, height;
};

// A control of the window. Each row of the table below names its members by name; a member it
// leaves out is empty.
struct ControlPlace {
  std::string_view name;  // object name
  // A key of the keypad unless the row names another role; a key names its key.
  ControlRole role = ControlRole::kCalculatorKey;
  std::optional<Key> key = std::nullopt;  // the keypad's keys only; their captions come from it
  std::string_view caption = {};          // UTF-8; labels and the other buttons
  // UTF-8, what a screen reader says where the caption would not do; else it says the caption.
  std::string_view accessible_name = {};
  TwipsRect twips;
  // UTF-8, what the control does: its tooltip, and its accessible description unless it has one
  // of its own.
  std::string_view tooltip = {};
  // UTF-8, what a screen reader says after the name where the tooltip would only repeat it.
  std::string_view description = {};
  TextLook look = {};
};

// The window's caption; ZIRKULON_VERSION_SHORT (major.minor) comes from the build.
inline constexpr std::string_view kWindowTitle = "Zirkulon " ZIRKULON_VERSION_SHORT;

// The controls have fixed places, so the texts get a fixed size that fits them.
inline constexpr int kWindowPointSize = 8;

inline constexpr int kClientWidthTwips = 6735;
inline constexpr int kClientHeightTwips = 6240;

// In tab order; the frame takes no focus and comes last.
inline constexpr ControlPlace kControlPlaces[] = {
    // clang-format off
    {.name = "Label1", .role = ControlRole::kBigPi, .caption = "π", .accessible_name = "Pi",
     .twips = {120, -480, 855, 2535},
     .look = {.point_size = 72, .colour = 0xFF0000, .alignment = Qt::AlignLeft | Qt::AlignTop}},
    {.name = "Label2", .role = ControlRole::kLabel, .caption = "Suchen einer Ziffernfolge:",
     .twips = {1200, 120, 4575, 255}},
    {.name = "Sucheingabe", .role = ControlRole::kSearchBox, .accessible_name = "Ziffernfolge",
     .twips = {1200, 480, 2775, 375}},
    {.name = "Command1", .role = ControlRole::kSearchKey, .caption = "Suchen", .twips = {4080, 480, 1695, 375},
     .tooltip = "Ziffernfolge in den ersten " ZIRKULON_PI_PLACES_GERMAN " Stellen von π suchen"},
    // The result sentence may take the free band below its line, down to the frame.
    // A result sentence for a five-digit place just fits one line of 345 pixels at 7.5 points.
    {.name = "Suchausgabe", .role = ControlRole::kSearchResult, .caption = "Ziffer eingeben!",
     .twips = {1200, 960, 5175, 690}, .look = {.point_size = 7.5}},
    {.name = "Kopieren", .role = ControlRole::kCopyKey, .caption = "Kopieren", .twips = {1320, 5520, 2295, 495},
     .tooltip = "Anzeige in die Zwischenablage kopieren"},
    {.name = "Euro", .key = PiKey{}, .accessible_name = "Pi", .twips = {1920, 2520, 495, 495},
     .tooltip = "π mit " ZIRKULON_PI_PLACES_GERMAN " Stellen in die Anzeige", .look = {.point_size = 18}},
    {.name = "Cancel", .key = ClearKey{}, .accessible_name = "Löschen", .twips = {1320, 2520, 495, 495},
     .tooltip = "Löschen", .description = "Anzeige und Rechnung zurücksetzen"},
    {.name = "Number9", .key = DigitKey{9}, .twips = {2520, 3120, 495, 495}, .tooltip = "Ziffer 9"},
    {.name = "Number8", .key = DigitKey{8}, .twips = {1920, 3120, 495, 495}, .tooltip = "Ziffer 8"},
    {.name = "Number7", .key = DigitKey{7}, .twips = {1320, 3120, 495, 495}, .tooltip = "Ziffer 7"},
    {.name = "Number6", .key = DigitKey{6}, .twips = {2520, 3720, 495, 495}, .tooltip = "Ziffer 6"},
    {.name = "Number5", .key = DigitKey{5}, .twips = {1920, 3720, 495, 495}, .tooltip = "Ziffer 5"},
    {.name = "Number4", .key = DigitKey{4}, .twips = {1320, 3720, 495, 495}, .tooltip = "Ziffer 4"},
    {.name = "Number3", .key = DigitKey{3}, .twips = {2520, 4320, 495, 495}, .tooltip = "Ziffer 3"},
    {.name = "Number2", .key = DigitKey{2}, .twips = {1920, 4320, 495, 495}, .tooltip = "Ziffer 2"},
    {.name = "Number1", .key = DigitKey{1}, .twips = {1320, 4320, 495, 495}, .tooltip = "Ziffer 1"},
    {.name = "Operator0", .key = Operator::kDivide, .accessible_name = "Geteilt durch",
     .twips = {3120, 2520, 495, 495}, .tooltip = "Geteilt durch",
     .description = "Durch die nächste Zahl teilen"},
    {.name = "Operator1", .key = Operator::kTimes, .accessible_name = "Mal", .twips = {3120, 3120, 495, 495},
     .tooltip = "Mal", .description = "Mit der nächsten Zahl multiplizieren"},
    {.name = "Operator2", .key = Operator::kMinus, .accessible_name = "Minus", .twips = {3120, 3720, 495, 495},
     .tooltip = "Minus, auch Vorzeichen der nächsten Zahl"},
    {.name = "Operator3", .key = Operator::kPlus, .accessible_name = "Plus", .twips = {3120, 4320, 495, 1095},
     .tooltip = "Plus", .description = "Die nächste Zahl addieren"},
    {.name = "Operator4", .key = Operator::kEquals, .accessible_name = "Gleich", .twips = {2520, 4920, 495, 495},
     .tooltip = "Gleich: Ergebnis zeigen"},
    {.name = "Decimal", .key = DecimalPointKey{}, .accessible_name = "Komma", .twips = {1920, 4920, 495, 495},
     .tooltip = "Komma", .description = "Nachkommastellen eingeben"},
    {.name = "Number0", .key = DigitKey{0}, .twips = {1320, 4920, 495, 495}, .tooltip = "Ziffer 0"},
    // Its design font; a long number is shown in a narrower one, see DisplayFont.
    {.name = "Readout", .role = ControlRole::kDisplay, .accessible_name = "Anzeige",
     .twips = {1200, 1800, 2535, 495},
     .look = {.point_size = 18, .sans_serif = true, .alignment = Qt::AlignRight | Qt::AlignVCenter}},
    // Its text, the credits, is set at start; so is what a screen reader says.
    {.name = "Label3", .role = ControlRole::kCredits, .twips = {4080, 1800, 2535, 2655},
     .look = {.alignment = Qt::AlignLeft | Qt::AlignTop}},
    {.name = "Beenden", .role = ControlRole::kQuitKey, .caption = "Beenden", .twips = {4080, 5520, 2535, 495},
     .tooltip = "Programm beenden"},
    {.name = "Operator5", .key = Operator::kPower, .accessible_name = "Potenz", .twips = {2520, 2520, 495, 495},
     .tooltip = "Potenz: x hoch y"},
    {.name = "Shape1", .role = ControlRole::kFrame, .accessible_name = "Rechner",
     .twips = {1080, 1680, 2895, 4455}},
    // clang-format on
};

// What keeps a control table from joining each key of the keypad to its control, or empty where
// nothing does: each key of the keypad has exactly one control, every control with a key is a key
// of the keypad and has the role of one, and no two controls share a name.
constexpr std::string_view KeypadJoinFault(std::span<const ControlPlace> places) {
  for (const KeyCaption& entry : kKeypad) {
    int controls = 0;
    for (const ControlPlace& place : places) controls += place.key == entry.key ? 1 : 0;
    if (controls == 0) return "a key of the keypad has no control";
    if (controls > 1) return "a key of the keypad has more than one control";
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const ControlPlace& place = places[i];
    if (place.key.has_value() != (place.role == ControlRole::kCalculatorKey)) {
      return "a control with a key is not of the keypad's role, or one of that role has no key";
    }
    if (place.key && CaptionOf(*place.key).empty()) return "a control's key is not on the keypad";
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      if (places[j].name == place.name) return "two controls share a name";
    }
  }
  return {};
}
// A key of the keypad without a control does not build.
static_assert(KeypadJoinFault(kControlPlaces).empty(),
              "kControlPlaces does not join every key of the keypad to one control of its own");

// The place of a key of the keypad: the one control of each, as the table is checked to have.
constexpr const ControlPlace& PlaceOf(const Key& key) {
  for (const ControlPlace& place : kControlPlaces) {
    if (place.key == key) return place;
  }
  std::abort();  // not reached for a key of the keypad
}

// A control's caption: a key's comes from the keypad.
constexpr std::string_view CaptionOf(const ControlPlace& place) {
  return place.key ? CaptionOf(*place.key) : place.caption;
}

// Twips to the nearest pixel.
constexpr int TwipsToPixels(int twips) {
  const int half = kTwipsPerPixel / 2;
  return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

QRect PixelRect(const ControlPlace& place);

// The place of the control with this object name.
const ControlPlace& PlaceNamed(std::string_view name);

// The font of a control made from its place: the window's, of another face or size where the place
// names one.
QFont FontFor(const ControlPlace& place, const QFont& window_font);

// Gives a control made from its place the look of its text: its font, and its colour and
// alignment where the place names them.
void ApplyTextLook(const ControlPlace& place, QWidget* control, const QFont& window_font);

}  // namespace zirkulon
