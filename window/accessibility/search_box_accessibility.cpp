#include "window/accessibility/search_box_accessibility.h"

#include <QString>

#include "window/text_box/long_text_box.h"

namespace zirkulon {

bool DescribeSearchBox(LongTextBox& box, const QString& spoken_sentence) {
  if (box.accessibleDescription() == spoken_sentence) return false;
  box.setAccessibleDescription(spoken_sentence);
  return true;
}

bool SearchBoxTellsItsDescription(const LongTextBox& box) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  return box.hasFocus();
#else
  static_cast<void>(box);
  return false;
#endif
}

}  // namespace zirkulon
