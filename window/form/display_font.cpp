#include "window/form/display_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "calculator/number_conversions.h"
#include "window/text_box/long_text_box.h"

namespace zirkulon {
namespace {

// Sizes go in quarter points, finer than a pixel at the usual resolutions.
constexpr qreal kPointStep = 0.25;

// The longest number the calculator writes; a number typed by hand may be longer.
constexpr auto kLongestNumberLength = static_cast<qsizetype>(kLongestNumberText);
constexpr QStringView kNumberCharacters = u"0123456789,.-";

qreal SnapDown(qreal point_size) {
  return std::floor(point_size / kPointStep) * kPointStep;
}

}  // namespace

DisplayFont::DisplayFont(LongTextBox* display, const QFont& design)
    : QObject(display), display_(display), design_(design), narrow_(design_) {
  display_->setFont(design_);
  // The display lays out only what is in view, when it paints, so a font that follows the text
  // costs no layout of its own.
  connect(display_, &LongTextBox::TextChanged, this, [this](const QString& text) {
    const QFont font = FontFor(text);
    if (font != display_->font()) display_->setFont(font);
  });
}

void DisplayFont::SetUpNarrowFace() {
  narrow_set_up_ = true;
  narrow_.setStretch(QFont::SemiCondensed);
  // Without a narrower face of its own Qt squeezes the family's glyphs, which reads worse than
  // the face at a smaller size.
  if (QFontInfo(narrow_).styleName() == QFontInfo(design_).styleName()) narrow_ = design_;

  QChar widest = kNumberCharacters.front();
  const QFontMetricsF narrow_metrics(narrow_, display_);
  for (QChar c : kNumberCharacters) {
    if (narrow_metrics.horizontalAdvance(c) > narrow_metrics.horizontalAdvance(widest)) widest = c;
  }
  smallest_point_size_ =
      LargestFittingSize(QString(kLongestNumberLength, widest), design_.pointSizeF(), kPointStep);

  const QFontMetricsF smallest_metrics(Narrow(smallest_point_size_), display_);
  qreal narrowest = smallest_metrics.horizontalAdvance(widest);
  for (QChar c : kNumberCharacters) {
    narrowest = std::min(narrowest, smallest_metrics.horizontalAdvance(c));
  }
  // No number longer than this fits even at the smallest size. A text of narrower letters typed
  // by hand keeps the design font beyond this length too.
  longest_fitting_length_ = static_cast<qsizetype>(text_width_ / narrowest);
}

QFont DisplayFont::FontFor(const QString& text) {
  // The display keeps its place, so its width is measured once, at its first text, when it has
  // its place and its design font.
  if (text_width_ == 0) text_width_ = display_->TextStrip().width();
  // A text that cannot fit even at the smallest size needs no measuring; the π text is one.
  // Before the narrow face is measured, a character per pixel bounds what could fit.
  if (text.size() > (narrow_set_up_ ? longest_fitting_length_ : text_width_)) return design_;
  if (Fits(design_, text)) return design_;
  if (!narrow_set_up_) {
    SetUpNarrowFace();
    if (text.size() > longest_fitting_length_) return design_;
  }
  const QFont narrow = Narrow(LargestFittingSize(text, design_.pointSizeF(), smallest_point_size_));
  return Fits(narrow, text) ? narrow : design_;
}

bool DisplayFont::Fits(const QFont& font, const QString& text) const {
  // The display scrolls once the text's width, rounded, and a pixel for the cursor exceed the
  // width it has.
  return std::ceil(QFontMetricsF(font, display_).horizontalAdvance(text)) + 1 <= text_width_;
}

QFont DisplayFont::Narrow(qreal point_size) const {
  QFont font = narrow_;
  font.setPointSizeF(point_size);
  return font;
}

qreal DisplayFont::LargestFittingSize(const QString& text, qreal below, qreal smallest) const {
  // A text's width grows about in step with the size; the steps correct the estimate, which
  // rounding to whole pixels and hinting make inexact.
  const qreal width = QFontMetricsF(Narrow(below), display_).horizontalAdvance(text);
  qreal size =
      std::clamp(SnapDown(below * (text_width_ - 1) / width), smallest, below - kPointStep);
  while (size > smallest && !Fits(Narrow(size), text)) size -= kPointStep;
  while (size + kPointStep < below && Fits(Narrow(size + kPointStep), text)) size += kPointStep;
  return size;
}

}  // namespace zirkulon
