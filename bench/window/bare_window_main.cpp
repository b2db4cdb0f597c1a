// The yardstick for the start-up benchmark: a window of the same size with the same kinds and
// number of controls at the same places, but no engine, digit text, fonts, icon or translation.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "bench/window/quit_after_first_paint.h"
#include "window/form/control_layout.h"

int main(int argc, char* argv[]) {
  using zirkulon::ControlKind;
  QApplication app(argc, argv);
  QWidget window;
  window.resize(zirkulon::TwipsToPixels(zirkulon::kClientWidthTwips),
                zirkulon::TwipsToPixels(zirkulon::kClientHeightTwips));
  for (const zirkulon::ControlPlace& place : zirkulon::kControlPlaces) {
    const std::string_view text = zirkulon::CaptionOf(place);
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QWidget* control = nullptr;
    switch (zirkulon::KindOf(place.role)) {
      case ControlKind::kLabel:
        control = new QLabel(caption, &window);
        break;
      case ControlKind::kTextBox:
        control = new QLineEdit(&window);
        break;
      case ControlKind::kButton:
        control = new QPushButton(caption, &window);
        break;
      case ControlKind::kFrame:
        control = new QFrame(&window);
        break;
    }
    control->setGeometry(zirkulon::PixelRect(place));
  }
  QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return app.exec();
}
