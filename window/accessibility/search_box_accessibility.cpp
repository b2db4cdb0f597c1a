#include "window/accessibility/search_box_accessibility.h"

#include <QString>

#include "window/text_box/long_text_box.h"

namespace zirkulon {

void DescribeSearchBox(LongTextBox& box, const QString& spoken_sentence) {
  // The same sentence again is no change of the description, and would not be told by it.
  if (box.accessibleDescription() == spoken_sentence) box.setAccessibleDescription(QString());
  box.setAccessibleDescription(spoken_sentence);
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
