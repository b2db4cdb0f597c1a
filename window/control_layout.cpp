#include "window/control_layout.h"

namespace zirkulon {

QRect PixelRect(const ControlPlace& place) {
  return QRect(TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
               TwipsToPixels(place.height));
}

}  // namespace zirkulon
