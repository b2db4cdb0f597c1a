#include "window/display/display_set_up.h"

#include <QFont>

#include "window/display/long_text_box.h"

namespace zirkulon {

void SetUpDisplay(LongTextBox* display) {
  display->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont sans(QStringLiteral("Sans Serif"), 18);
  sans.setStyleHint(QFont::SansSerif);
  display->setFont(sans);
}

}  // namespace zirkulon
