#pragma once

#include <QRect>
#include <string_view>

// Where every control of the window sits. Places are kept in twips (1/1440 inch), the unit the
// layout was drawn in, and converted to pixels once: 15 twips are one pixel at 96 dpi, and Qt's
// high-DPI scaling takes it from there.
namespace zirkulon {

inline constexpr int kTwipsPerPixel = 15;

enum class ControlKind { kLabel, kTextBox, kButton, kFrame };

struct ControlPlace {
  std::string_view name;  // object name, found by the tests
  ControlKind kind;
  std::string_view caption;         // UTF-8; labels and buttons only
  std::string_view accessibleName;  // UTF-8, what a screen reader says; a label's follows its text
  int left, top, width, height;     // twips inside the client area
};

inline constexpr int kClientWidthTwips = 6735;
inline constexpr int kClientHeightTwips = 6240;

// In tab order; the frame takes no focus and comes last.
inline constexpr ControlPlace kControlPlaces[] = {
    // clang-format off
    {"Label1",      ControlKind::kLabel,   "π", "Pi",                          120, -480,  855, 2535},
    {"Label2",      ControlKind::kLabel,   "Suchen einer Ziffernfolge:",
                                           "Suchen einer Ziffernfolge:",      1200,  120, 4575,  255},
    {"Sucheingabe", ControlKind::kTextBox, "",  "Ziffernfolge",               1200,  480, 2775,  375},
    {"Command1",    ControlKind::kButton,  "Suchen", "Suchen",                4080,  480, 1695,  375},
    {"Suchausgabe", ControlKind::kLabel,   "Ziffer eingeben!", "Ziffer eingeben!",
                                                                              1200,  960, 5175,  255},
    {"Kopieren",    ControlKind::kButton,  "Kopieren", "Kopieren",            1320, 5520, 2295,  495},
    {"Euro",        ControlKind::kButton,  "π", "Pi",                         1920, 2520,  495,  495},
    {"Cancel",      ControlKind::kButton,  "C", "Löschen",                    1320, 2520,  495,  495},
    {"Number9",     ControlKind::kButton,  "9", "9",                          2520, 3120,  495,  495},
    {"Number8",     ControlKind::kButton,  "8", "8",                          1920, 3120,  495,  495},
    {"Number7",     ControlKind::kButton,  "7", "7",                          1320, 3120,  495,  495},
    {"Number6",     ControlKind::kButton,  "6", "6",                          2520, 3720,  495,  495},
    {"Number5",     ControlKind::kButton,  "5", "5",                          1920, 3720,  495,  495},
    {"Number4",     ControlKind::kButton,  "4", "4",                          1320, 3720,  495,  495},
    {"Number3",     ControlKind::kButton,  "3", "3",                          2520, 4320,  495,  495},
    {"Number2",     ControlKind::kButton,  "2", "2",                          1920, 4320,  495,  495},
    {"Number1",     ControlKind::kButton,  "1", "1",                          1320, 4320,  495,  495},
    {"Operator0",   ControlKind::kButton,  "/", "Geteilt durch",              3120, 2520,  495,  495},
    {"Operator1",   ControlKind::kButton,  "X", "Mal",                        3120, 3120,  495,  495},
    {"Operator2",   ControlKind::kButton,  "-", "Minus",                      3120, 3720,  495,  495},
    {"Operator3",   ControlKind::kButton,  "+", "Plus",                       3120, 4320,  495, 1095},
    {"Operator4",   ControlKind::kButton,  "=", "Gleich",                     2520, 4920,  495,  495},
    {"Decimal",     ControlKind::kButton,  ".", "Komma",                      1920, 4920,  495,  495},
    {"Number0",     ControlKind::kButton,  "0", "0",                          1320, 4920,  495,  495},
    {"Readout",     ControlKind::kTextBox, "",  "Anzeige",                    1200, 1800, 2535,  495},
    {"Label3",      ControlKind::kLabel,   "",  "",                           4080, 1800, 2535, 2655},
    {"Beenden",     ControlKind::kButton,  "Beenden", "Beenden",              4080, 5520, 2535,  495},
    {"Operator5",   ControlKind::kButton,  "x^y", "Potenz",                   2520, 2520,  495,  495},
    {"Shape1",      ControlKind::kFrame,   "",  "Rechner",                    1080, 1680, 2895, 4455},
    // clang-format on
};

// Twips to the nearest pixel.
constexpr int TwipsToPixels(int twips) {
  const int half = kTwipsPerPixel / 2;
  return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

QRect PixelRect(const ControlPlace& place);

}  // namespace zirkulon
