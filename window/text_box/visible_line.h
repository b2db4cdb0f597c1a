#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;
class QPalette;

// The part of a one-line text that a text box shows, laid out and drawn alone: a stretch of the
// text a few strips wide around what is in view, so that laying out and painting cost the same
// for a text of 50,000 characters as for a short one. It scrolls the text as a text box does:
// a text that fits is aligned, a longer one keeps the cursor in view.
namespace zirkulon {

class VisibleLine {
 public:
  struct State {
    const QString* text = nullptr;
    qsizetype cursor = 0;
    qsizetype selection_start = 0;
    qsizetype selection_end = 0;
    // An input method's text being composed at the cursor, its own cursor and formats.
    QString preedit;
    int preedit_cursor = 0;
    QList<QTextLayout::FormatRange> preedit_formats;
  };

  // `strip` is where the line goes in the box: the text's left and right edge, the line's top
  // and its height.
  void SetGeometry(const QFont& font, const QRect& strip, Qt::Alignment alignment,
                   Qt::LayoutDirection direction);
  // A new text, not an edit of the one shown: the scrolling starts again from its start.
  void TextReplaced() { anchor_ = 0; }
  // Lays out what will be seen of this state and scrolls it into view.
  void Update(const State& state);

  void Draw(QPainter& painter, const QPalette& palette, const QRect& clip, bool draw_cursor,
            int cursor_width) const;

  // The text position nearest to x (in the box's coordinates); beyond what is laid out, its
  // first or last position.
  qsizetype PositionAt(qreal x) const;
  // Where a position of the text is drawn, for positions within what is laid out.
  qreal XOf(qsizetype position) const;
  bool IsLaidOut(qsizetype position) const { return position >= begin_ && position <= end_; }
  // The cursor as drawn, a little wider, as input methods and updates want it.
  QRect CursorRect() const;

 private:
  // Lays out text[begin_, end_) so that it reaches at least `before` pixels to the left of
  // `around` and `after` pixels to its right, where the text goes that far.
  void LayOutAround(qsizetype around, qreal before, qreal after);
  qsizetype LayoutPosition(qsizetype position) const;
  qsizetype TextPosition(qsizetype layout_position) const;
  qreal LayoutX(qsizetype position) const;
  // Where the cursor is drawn in the layout: within the preedit text while one is composed.
  int CursorInLayout() const;
  void Scroll();

  QFont font_;
  QRect strip_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
  qreal narrow_char_width_ = 1;
  int font_ascent_ = 0;

  State state_;
  // What is laid out: text[begin_, end_), with the preedit text when the cursor is in it.
  std::unique_ptr<QTextLayout> layout_;
  qsizetype begin_ = 0;
  qsizetype end_ = 0;
  bool has_preedit_ = false;
  // The scrolling: the strip's left edge is offset_ pixels right of the left edge of the
  // character at anchor_; once the text is laid out, also hscroll_ pixels from begin_.
  qsizetype anchor_ = 0;
  qreal offset_ = 0;
  int hscroll_ = 0;
};

}  // namespace zirkulon
