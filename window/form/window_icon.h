#pragma once

#include <QIcon>

namespace zirkulon {

// The window icon, a red π on a transparent background. Drawn with QPainter rather than loaded
// from zirkulon.svg, so that start-up needs no SVG plugin.
QIcon ZirkulonIcon();

}  // namespace zirkulon
