#pragma once

#include <QFont>
#include <QRect>
#include <optional>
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

struct ControlPlace {
  std::string_view name;  // object name
  ControlRole role;
  std::optional<Key> key;    // the keypad's keys only; their captions come from it
  std::string_view caption;  // UTF-8; labels and the other buttons
  // UTF-8, what a screen reader says where the caption would not do; else it says the caption.
  std::string_view accessible_name;
  int left, top, width, height;  // twips inside the client area
  // UTF-8, what the control does: its tooltip, and its accessible description unless it has one
  // of its own.
  std::string_view tooltip;
  // UTF-8, what a screen reader says after the name where the tooltip would only repeat it.
  std::string_view description = {};
  TextLook look = {};
};

// The place with its text's look.
constexpr ControlPlace Looking(ControlPlace place, TextLook look) {
  place.look = look;
  return place;
}

// A control that is not a key of the keypad.
constexpr ControlPlace ControlAt(std::string_view name, ControlRole role, std::string_view caption,
                                 std::string_view accessible_name, int left, int top, int width,
                                 int height, std::string_view tooltip = {}) {
  return {name, role, std::nullopt, caption, accessible_name, left, top, width, height, tooltip};
}

// A key of the keypad.
constexpr ControlPlace KeyAt(std::string_view name, Key key, std::string_view accessible_name,
                             std::string_view tooltip, int left, int top, int width, int height,
                             std::string_view description = {}) {
  ControlPlace place = ControlAt(name, ControlRole::kCalculatorKey, "", accessible_name, left, top,
                                 width, height, tooltip);
  place.key = key;
  place.description = description;
  return place;
}

// The window's caption; ZIRKULON_VERSION_SHORT (major.minor) comes from the build.
inline constexpr std::string_view kWindowTitle = "Zirkulon " ZIRKULON_VERSION_SHORT;

// The controls have fixed places, so the texts get a fixed size that fits them.
inline constexpr int kWindowPointSize = 8;

inline constexpr int kClientWidthTwips = 6735;
inline constexpr int kClientHeightTwips = 6240;

// In tab order; the frame takes no focus and comes last.
inline constexpr ControlPlace kControlPlaces[] = {
    // clang-format off
    Looking(ControlAt("Label1", ControlRole::kBigPi, "π", "Pi",                         120, -480,  855, 2535),
            {.point_size = 72, .colour = 0xFF0000, .alignment = Qt::AlignLeft | Qt::AlignTop}),
    ControlAt("Label2", ControlRole::kLabel, "Suchen einer Ziffernfolge:", "",         1200,  120, 4575,  255),
    ControlAt("Sucheingabe", ControlRole::kSearchBox, "", "Ziffernfolge",              1200,  480, 2775,  375),
    ControlAt("Command1", ControlRole::kSearchKey, "Suchen", "",                       4080,  480, 1695,  375,
              "Ziffernfolge in den ersten " ZIRKULON_PI_PLACES_GERMAN " Stellen von π suchen"),
    // The result sentence may take the free band below its line, down to the frame.
    // A result sentence for a five-digit place just fits one line of 345 pixels at 7.5 points.
    Looking(ControlAt("Suchausgabe", ControlRole::kSearchResult, "Ziffer eingeben!", "", 1200,  960, 5175,  690),
            {.point_size = 7.5}),
    ControlAt("Kopieren", ControlRole::kCopyKey, "Kopieren", "",                       1320, 5520, 2295,  495,
              "Anzeige in die Zwischenablage kopieren"),
    Looking(KeyAt("Euro", PiKey{},        "Pi", "π mit " ZIRKULON_PI_PLACES_GERMAN " Stellen in die Anzeige",
                                                                                       1920, 2520,  495,  495),
            {.point_size = 18}),
    KeyAt("Cancel",    ClearKey{},        "Löschen", "Löschen",                        1320, 2520,  495,  495,
          "Anzeige und Rechnung zurücksetzen"),
    KeyAt("Number9",   DigitKey{9},       "", "Ziffer 9",                              2520, 3120,  495,  495),
    KeyAt("Number8",   DigitKey{8},       "", "Ziffer 8",                              1920, 3120,  495,  495),
    KeyAt("Number7",   DigitKey{7},       "", "Ziffer 7",                              1320, 3120,  495,  495),
    KeyAt("Number6",   DigitKey{6},       "", "Ziffer 6",                              2520, 3720,  495,  495),
    KeyAt("Number5",   DigitKey{5},       "", "Ziffer 5",                              1920, 3720,  495,  495),
    KeyAt("Number4",   DigitKey{4},       "", "Ziffer 4",                              1320, 3720,  495,  495),
    KeyAt("Number3",   DigitKey{3},       "", "Ziffer 3",                              2520, 4320,  495,  495),
    KeyAt("Number2",   DigitKey{2},       "", "Ziffer 2",                              1920, 4320,  495,  495),
    KeyAt("Number1",   DigitKey{1},       "", "Ziffer 1",                              1320, 4320,  495,  495),
    KeyAt("Operator0", Operator::kDivide, "Geteilt durch", "Geteilt durch",            3120, 2520,  495,  495,
          "Durch die nächste Zahl teilen"),
    KeyAt("Operator1", Operator::kTimes,  "Mal", "Mal",                                3120, 3120,  495,  495,
          "Mit der nächsten Zahl multiplizieren"),
    KeyAt("Operator2", Operator::kMinus,  "Minus", "Minus, auch Vorzeichen der nächsten Zahl",
                                                                                       3120, 3720,  495,  495),
    KeyAt("Operator3", Operator::kPlus,   "Plus", "Plus",                              3120, 4320,  495, 1095,
          "Die nächste Zahl addieren"),
    KeyAt("Operator4", Operator::kEquals, "Gleich", "Gleich: Ergebnis zeigen",         2520, 4920,  495,  495),
    KeyAt("Decimal",   DecimalPointKey{}, "Komma", "Komma",                            1920, 4920,  495,  495,
          "Nachkommastellen eingeben"),
    KeyAt("Number0",   DigitKey{0},       "", "Ziffer 0",                              1320, 4920,  495,  495),
    // Its design font; a long number is shown in a narrower one, see DisplayFont.
    Looking(ControlAt("Readout", ControlRole::kDisplay, "", "Anzeige",                 1200, 1800, 2535,  495),
            {.point_size = 18, .sans_serif = true, .alignment = Qt::AlignRight | Qt::AlignVCenter}),
    // Its text, the credits, is set at start; so is what a screen reader says.
    Looking(ControlAt("Label3", ControlRole::kCredits, "", "",                         4080, 1800, 2535, 2655),
            {.alignment = Qt::AlignLeft | Qt::AlignTop}),
    ControlAt("Beenden", ControlRole::kQuitKey, "Beenden", "",                         4080, 5520, 2535,  495,
              "Programm beenden"),
    KeyAt("Operator5", Operator::kPower,  "Potenz", "Potenz: x hoch y",                2520, 2520,  495,  495),
    ControlAt("Shape1", ControlRole::kFrame, "", "Rechner",                            1080, 1680, 2895, 4455),
    // clang-format on
};

// The place of a key of the keypad.
constexpr const ControlPlace& PlaceOf(const Key& key) {
  for (const ControlPlace& place : kControlPlaces) {
    if (place.key == key) return place;
  }
  return kControlPlaces[0];  // not reached: every key has its place in the table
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
