#include "window/form/window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zirkulon {
namespace {

// The strokes of zirkulon.svg, in its 32 × 32 units.
QPainterPath PiStrokes() {
  QPainterPath path;
  path.moveTo(5, 9);
  path.lineTo(27, 9);
  path.moveTo(12, 9);
  path.quadTo(12, 20, 7, 26);
  path.moveTo(20, 9);
  path.lineTo(20, 22);
  path.quadTo(20, 26, 25, 25);
  return path;
}

QPixmap PiPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);
  painter.setPen(QPen(QColor(255, 0, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(PiStrokes());
  return pixmap;
}

}  // namespace

QIcon ZirkulonIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(PiPixmap(size));
  return icon;
}

}  // namespace zirkulon
