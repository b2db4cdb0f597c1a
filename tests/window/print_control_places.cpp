// Prints where the end-to-end test clicks: the centre of every control in pixels inside the
// window, one per line, named by its caption for the keys of the keypad and by its object name
// for the other controls.
#include <cstdio>
#include <string>

#include "window/form/control_layout.h"

int main() {
  for (const zirkulon::ControlPlace& place : zirkulon::kControlPlaces) {
    const std::string name(place.key ? zirkulon::CaptionOf(place) : place.name);
    const QRect rect = zirkulon::PixelRect(place);
    std::printf("%s %d %d\n", name.c_str(), rect.center().x(), rect.center().y());
  }
  return 0;
}
