#include "window/text_box/visible_line.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "window/editing/cursor_steps.h"

namespace zirkulon {
namespace {

// A text this short is laid out whole: it costs little, and it may fit and need aligning.
constexpr qsizetype kLaidOutWhole = 256;

// Control characters would be drawn as boxes; a text box shows them as spaces.
QString Printable(QStringView text) {
  QString shown = text.toString();
  for (QChar& c : shown) {
    if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return shown;
}

}  // namespace

void VisibleLine::SetGeometry(const QFont& font, const QRect& strip, Qt::Alignment alignment,
                              Qt::LayoutDirection direction) {
  font_ = font;
  strip_ = strip;
  alignment_ = alignment;
  direction_ = direction;
  const QFontMetricsF metrics(font);
  // Most characters are wider than this; a stretch of them laid out reaches at least as far as
  // this width says, and is made longer when it does not.
  narrow_char_width_ = std::max<qreal>(1, metrics.averageCharWidth() / 2);
  font_ascent_ = QFontMetrics(font).ascent();
}

void VisibleLine::Update(const State& state) {
  state_ = state;
  const QString& text = *state_.text;
  const int width = strip_.width();
  anchor_ = CharacterStartAtOrBefore(text, std::clamp<qsizetype>(anchor_, 0, text.size()));
  // The strip and as much again on either side: where the cursor can go by a step or a drag.
  LayOutAround(anchor_, width + std::max<qreal>(0, -offset_), 2 * width + offset_);
  if (!IsLaidOut(state_.cursor)) {
    // The cursor went far off: show it at the near edge, as scrolling to it would.
    if (state_.cursor < anchor_) {
      offset_ = 0;
    } else {
      offset_ = -(width - 1);
    }
    anchor_ = state_.cursor;
    LayOutAround(anchor_, 2 * width, 2 * width);
  }
  hscroll_ = static_cast<int>(std::lround(LayoutX(anchor_) + offset_));
  Scroll();
  if (begin_ == 0 && end_ == text.size()) {
    anchor_ = 0;
    offset_ = hscroll_;
    return;
  }
  // From now on the scrolling is kept from the character at the strip's left edge.
  const QTextLine line = layout_->lineAt(0);
  anchor_ = CharacterStartAtOrBefore(
      text, TextPosition(line.xToCursor(hscroll_, QTextLine::CursorOnCharacter)));
  offset_ = hscroll_ - LayoutX(anchor_);
  const bool covered =
      (begin_ == 0 || hscroll_ >= width) &&
      (end_ == text.size() || line.naturalTextWidth() - (hscroll_ + width) >= width);
  if (!covered) {
    LayOutAround(anchor_, width, 2 * width + offset_);
    hscroll_ = static_cast<int>(std::lround(LayoutX(anchor_) + offset_));
  }
}

void VisibleLine::Scroll() {
  const QString& text = *state_.text;
  const int width = strip_.width();
  const QTextLine line = layout_->lineAt(0);
  const int cix = static_cast<int>(std::lround(line.cursorToX(CursorInLayout())));
  const bool has_start = begin_ == 0;
  const bool has_end = end_ == text.size();
  const int width_used = static_cast<int>(std::lround(line.naturalTextWidth())) + 1;
  const Qt::Alignment horizontal =
      QStyle::visualAlignment(direction_, alignment_) & Qt::AlignHorizontal_Mask;
  if (has_start && has_end && width_used <= width) {
    // It fits: aligned.
    if (horizontal & Qt::AlignRight) {
      hscroll_ = width_used - width + 1;
    } else if (horizontal & Qt::AlignHCenter) {
      hscroll_ = (width_used - width) / 2;
    } else {
      hscroll_ = 0;
    }
  } else if (cix - hscroll_ >= width) {
    hscroll_ = cix - width + 1;
  } else if (cix - hscroll_ < 0) {
    hscroll_ = cix;
  } else if (has_end && width_used - hscroll_ < width) {
    // Nothing right of the text's end while it does not fit.
    hscroll_ = width_used - width + 1;
  } else if (has_start) {
    hscroll_ = std::max(0, hscroll_);
  }
}

void VisibleLine::LayOutAround(qsizetype around, qreal before, qreal after) {
  const QString& text = *state_.text;
  qsizetype reach_before = static_cast<qsizetype>(before / narrow_char_width_) + 4;
  qsizetype reach_after = static_cast<qsizetype>(after / narrow_char_width_) + 4;
  for (;;) {
    if (text.size() <= kLaidOutWhole) {
      begin_ = 0;
      end_ = text.size();
    } else {
      begin_ = CharacterStartAtOrBefore(text, std::max<qsizetype>(0, around - reach_before));
      end_ = CharacterStartAtOrBefore(text, std::min(text.size(), around + reach_after));
    }
    has_preedit_ = !state_.preedit.isEmpty() && IsLaidOut(state_.cursor);
    layout_ = std::make_unique<QTextLayout>(
        Printable(QStringView(text).sliced(begin_, end_ - begin_)), font_);
    layout_->setCacheEnabled(true);
    QTextOption option = layout_->textOption();
    option.setTextDirection(direction_);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_->setTextOption(option);
    if (has_preedit_) {
      layout_->setPreeditArea(static_cast<int>(state_.cursor - begin_), state_.preedit);
    }
    QList<QTextLayout::FormatRange> formats;
    if (has_preedit_) {
      for (QTextLayout::FormatRange range : state_.preedit_formats) {
        range.start += static_cast<int>(state_.cursor - begin_);
        formats << range;
      }
    }
    layout_->setFormats(formats);
    layout_->beginLayout();
    layout_->createLine();
    layout_->endLayout();

    const qreal x = LayoutX(around);
    const bool enough_before = begin_ == 0 || x >= before;
    const bool enough_after =
        end_ == text.size() || layout_->lineAt(0).naturalTextWidth() - x >= after;
    if (enough_before && enough_after) return;
    if (!enough_before) reach_before *= 2;
    if (!enough_after) reach_after *= 2;
  }
}

qsizetype VisibleLine::LayoutPosition(qsizetype position) const {
  const qsizetype in_layout = std::clamp(position, begin_, end_) - begin_;
  return has_preedit_ && position > state_.cursor ? in_layout + state_.preedit.size() : in_layout;
}

qsizetype VisibleLine::TextPosition(qsizetype layout_position) const {
  const qsizetype at = begin_ + layout_position;
  if (!has_preedit_ || at <= state_.cursor) return at;
  // Within the composed text the cursor stays where it is.
  return std::max(state_.cursor, at - state_.preedit.size());
}

int VisibleLine::CursorInLayout() const {
  return static_cast<int>(LayoutPosition(state_.cursor) + state_.preedit_cursor);
}

qreal VisibleLine::LayoutX(qsizetype position) const {
  return layout_->lineAt(0).cursorToX(static_cast<int>(LayoutPosition(position)));
}

qreal VisibleLine::XOf(qsizetype position) const {
  return strip_.left() - hscroll_ + LayoutX(position);
}

qsizetype VisibleLine::PositionAt(qreal x) const {
  const int at = layout_->lineAt(0).xToCursor(x - strip_.left() + hscroll_);
  return TextPosition(at);
}

QRect VisibleLine::CursorRect() const {
  const QTextLine line = layout_->lineAt(0);
  const int x = static_cast<int>(std::lround(line.cursorToX(CursorInLayout())));
  return QRect(strip_.left() - hscroll_ + x - 5, strip_.top(), 10,
               static_cast<int>(line.height()) + 1);
}

void VisibleLine::Draw(QPainter& painter, const QPalette& palette, const QRect& clip,
                       bool draw_cursor, int cursor_width) const {
  const QTextLine line = layout_->lineAt(0);
  // The baseline stays where the font puts it, whatever the script of the characters in view.
  const QPointF origin(strip_.left() - hscroll_,
                       strip_.top() - (std::lround(line.ascent()) - font_ascent_));
  QList<QTextLayout::FormatRange> selections;
  const qsizetype from = std::max(state_.selection_start, begin_);
  const qsizetype to = std::min(state_.selection_end, end_);
  if (from < to) {
    QTextLayout::FormatRange range;
    range.start = static_cast<int>(LayoutPosition(from));
    range.length = static_cast<int>(LayoutPosition(to) - range.start);
    range.format.setBackground(palette.brush(QPalette::Highlight));
    range.format.setForeground(palette.brush(QPalette::HighlightedText));
    selections << range;
  }
  painter.setPen(palette.text().color());
  layout_->draw(&painter, origin, selections, clip);
  if (draw_cursor && IsLaidOut(state_.cursor)) {
    layout_->drawCursor(&painter, origin, CursorInLayout(), cursor_width);
  }
}

}  // namespace zirkulon
