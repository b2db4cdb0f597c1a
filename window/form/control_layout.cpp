#include "window/form/control_layout.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstdlib>

#include "window/text_box/long_text_box.h"

namespace zirkulon {

QRect PixelRect(const ControlPlace& place) {
  const TwipsRect& twips = place.twips;
  return QRect(TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
               TwipsToPixels(twips.height));
}

const ControlPlace& PlaceNamed(std::string_view name) {
  for (const ControlPlace& place : kControlPlaces) {
    if (place.name == name) return place;
  }
  std::abort();  // every name asked for is in the table
}

QFont FontFor(const ControlPlace& place, const QFont& window_font) {
  QFont font = window_font;
  if (place.look.sans_serif) {
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
  }
  if (place.look.point_size > 0) font.setPointSizeF(place.look.point_size);
  return font;
}

void ApplyTextLook(const ControlPlace& place, QWidget* control, const QFont& window_font) {
  const TextLook& look = place.look;
  control->setFont(FontFor(place, window_font));
  if (look.colour) {
    QPalette palette = control->palette();
    const QColor colour = QColor::fromRgb(*look.colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
  }
  if (look.alignment) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setAlignment(look.alignment);
    if (auto* box = qobject_cast<LongTextBox*>(control)) box->SetAlignment(look.alignment);
  }
}

}  // namespace zirkulon
