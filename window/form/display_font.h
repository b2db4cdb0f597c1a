#pragma once

#include <QFont>
#include <QObject>
#include <QString>

namespace zirkulon {

class LongTextBox;

// Keeps the display's text in a font it fits in. A text that fits the display's design font keeps
// it; a longer one gets the family's narrower face, just as small as it needs, down to the size
// that still holds the longest number the calculator writes (kLongestNumberText characters: a
// sign, the most significant digits and a separator). A text that does not fit even then keeps
// the design font, and the display scrolls it as usual.
class DisplayFont : public QObject {
  Q_OBJECT

 public:
  // Gives the display its design font and follows every change of the display's text, the
  // user's and the program's alike, from then on.
  DisplayFont(LongTextBox* display, const QFont& design);

 private:
  QFont FontFor(const QString& text);
  // Measures the narrow face: the first time a text needs it, not at start.
  void SetUpNarrowFace();
  bool Fits(const QFont& font, const QString& text) const;
  QFont Narrow(qreal point_size) const;
  // The largest size of the narrow face below `below`, down to smallest, at which text fits;
  // smallest when none does.
  qreal LargestFittingSize(const QString& text, qreal below, qreal smallest) const;

  LongTextBox* display_;
  QFont design_;
  QFont narrow_;
  // The width the display has for its text; 0 until the first text is measured.
  int text_width_ = 0;
  bool narrow_set_up_ = false;
  qreal smallest_point_size_ = 0;
  qsizetype longest_fitting_length_ = 0;
};

}  // namespace zirkulon
