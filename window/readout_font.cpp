#include "window/readout_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace zirkulon {
namespace {

// Sizes go in quarter points, finer than a pixel at the usual resolutions.
constexpr qreal kPointStep = 0.25;

// The longest number the calculator writes: a sign, 29 significant digits and a separator, or 30
// typed digits and a separator. Its exponent form («-1,15292150460685E-308») is shorter.
constexpr qsizetype kLongestNumberLength = 31;
constexpr QStringView kNumberCharacters = u"0123456789,.-";

// QLineEdit keeps two pixels free on either side of its text.
constexpr int kLineEditSideMargin = 2;

// The width the display has for its text: its contents as its style frames them, less the text
// margins and the line edit's own side margins.
int TextWidth(const QLineEdit& edit) {
  QStyle* style = edit.style();
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth =
      edit.hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                             .marginsRemoved(edit.textMargins());
  return contents.width() - 2 * kLineEditSideMargin;
}

qreal SnapDown(qreal point_size) {
  return std::floor(point_size / kPointStep) * kPointStep;
}

}  // namespace

ReadoutFont::ReadoutFont(QLineEdit* readout)
    : QObject(readout),
      readout_(readout),
      design_(readout->font()),
      narrow_(design_),
      text_width_(TextWidth(*readout)) {
  narrow_.setStretch(QFont::SemiCondensed);
  // Without a narrower face of its own Qt squeezes the family's glyphs, which reads worse than
  // the face at a smaller size.
  if (QFontInfo(narrow_).styleName() == QFontInfo(design_).styleName()) narrow_ = design_;

  QChar widest = kNumberCharacters.front();
  const QFontMetricsF narrow_metrics(narrow_, readout_);
  for (QChar c : kNumberCharacters) {
    if (narrow_metrics.horizontalAdvance(c) > narrow_metrics.horizontalAdvance(widest)) widest = c;
  }
  smallest_point_size_ =
      LargestFittingSize(QString(kLongestNumberLength, widest), design_.pointSizeF(), kPointStep);

  const QFontMetricsF smallest_metrics(Narrow(smallest_point_size_), readout_);
  qreal narrowest = smallest_metrics.horizontalAdvance(widest);
  for (QChar c : kNumberCharacters) {
    narrowest = std::min(narrowest, smallest_metrics.horizontalAdvance(c));
  }
  // No number longer than this fits even at the smallest size. A text of narrower letters typed
  // by hand keeps the design font beyond this length too.
  longest_fitting_length_ = static_cast<qsizetype>(text_width_ / narrowest);

  connect(readout_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QFont font = FontFor(text);
    if (font != readout_->font()) readout_->setFont(font);
  });
}

void ReadoutFont::SetText(const QString& text) {
  const QFont font = FontFor(text);
  if (font == readout_->font()) {
    readout_->setText(text);
  } else if (text.size() < readout_->text().size()) {
    // A new font lays out the text that is in the display again: change it while the shorter of
    // the two texts is in, so that a long one is laid out only once.
    readout_->setText(text);
    readout_->setFont(font);
  } else {
    readout_->setFont(font);
    readout_->setText(text);
  }
}

QFont ReadoutFont::FontFor(const QString& text) const {
  // A text that cannot fit even at the smallest size needs no measuring; the π text is one.
  if (text.size() > longest_fitting_length_ || Fits(design_, text)) return design_;
  const QFont narrow = Narrow(LargestFittingSize(text, design_.pointSizeF(), smallest_point_size_));
  return Fits(narrow, text) ? narrow : design_;
}

bool ReadoutFont::Fits(const QFont& font, const QString& text) const {
  // The line edit scrolls once the text's width, rounded, and a pixel for the cursor exceed the
  // width it has.
  return std::ceil(QFontMetricsF(font, readout_).horizontalAdvance(text)) + 1 <= text_width_;
}

QFont ReadoutFont::Narrow(qreal point_size) const {
  QFont font = narrow_;
  font.setPointSizeF(point_size);
  return font;
}

qreal ReadoutFont::LargestFittingSize(const QString& text, qreal below, qreal smallest) const {
  // A text's width grows about in step with the size; the steps correct the estimate, which
  // rounding to whole pixels and hinting make inexact.
  const qreal width = QFontMetricsF(Narrow(below), readout_).horizontalAdvance(text);
  qreal size =
      std::clamp(SnapDown(below * (text_width_ - 1) / width), smallest, below - kPointStep);
  while (size > smallest && !Fits(Narrow(size), text)) size -= kPointStep;
  while (size + kPointStep < below && Fits(Narrow(size + kPointStep), text)) size += kPointStep;
  return size;
}

}  // namespace zirkulon
