#include "window/form/search_result_label.h"

#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace zirkulon {
namespace {

struct LineSpan {
  int start;
  int length;
};

// The text broken into lines of the given width: at spaces, and inside a word only where the
// word alone is wider than a line, as a long digit sequence is. With `most_lines`, only the first
// lines up to that many are made, and one more when the text goes on beyond them.
std::vector<LineSpan> WrapLines(const QString& text, const QFont& font, const QLabel& label,
                                int width, int most_lines = std::numeric_limits<int>::max()) {
  QTextLayout layout(text, font, &label);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<LineSpan> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.push_back({line.textStart(), line.textLength()});
    if (std::ssize(lines) > most_lines) break;
  }
  layout.endLayout();
  return lines;
}

// The first lines of a long text, up to `most_lines` and one more where the text goes on, made
// from its start alone. A start that breaks into more lines than that breaks as the whole text
// does in all but its last line: each of the others ends before a word that did not fit, and the
// whole word fits no better.
std::vector<LineSpan> FirstLines(const QString& text, const QFont& font, const QLabel& label,
                                 int width, int most_lines) {
  const QFontMetrics metrics(font, &label);
  // Few characters are narrower than half an average one.
  const qsizetype per_line = width / std::max(1, metrics.averageCharWidth() / 2) + 1;
  for (qsizetype length = (most_lines + 1) * per_line;; length *= 2) {
    if (length >= text.size()) return WrapLines(text, font, label, width, most_lines);
    if (text[length - 1].isHighSurrogate()) ++length;
    std::vector<LineSpan> lines = WrapLines(text.left(length), font, label, width, most_lines);
    if (std::ssize(lines) > most_lines) return lines;
  }
}

// How many lines the label's place holds, one under the other, as the label lays them out.
int FittingLineCount(const QLabel& label) {
  const QRect place = label.contentsRect();
  const QFontMetrics metrics = label.fontMetrics();
  const auto height = [&](int lines) {
    const QString text = QStringList(lines, QStringLiteral("0")).join(QLatin1Char('\n'));
    return metrics.boundingRect(place, int(label.alignment()), text).height();
  };
  int lines = 1;
  while (height(lines + 1) <= place.height()) ++lines;
  return lines;
}

QString WithoutTrailingSpaces(QString line) {
  while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  return line;
}

// A tooltip line of about 60 characters reads well, and half the screen leaves room to place it.
constexpr int kTooltipCharacters = 60;
// A digit sequence longer than this many tooltip lines keeps its start and its end.
constexpr int kTooltipSequenceLines = 8;

// The tooltip of a cut sentence: broken into lines of a readable width, the typed sequence at
// its start shortened in the middle, behind a "…", when it would fill more lines than can be
// read at a glance.
QString TooltipText(const QLabel& label, const QString& sentence, qsizetype sequence_length) {
  const QFont font = QToolTip::font();
  const QFontMetrics metrics(font, &label);
  int width = metrics.averageCharWidth() * kTooltipCharacters;
  if (const QScreen* screen = label.screen()) {
    width = std::min(width, screen->availableGeometry().width() / 2);
  }
  const qsizetype sequence_end = std::clamp<qsizetype>(sequence_length, 0, sentence.size());
  QString sequence = sentence.left(sequence_end);
  // Eliding measures the whole text: it is given only twice as much of either end of a long
  // sequence as the lines hold, and elides the middle, where the two ends meet.
  constexpr qsizetype kEndLength = 2 * kTooltipCharacters * kTooltipSequenceLines;
  if (sequence.size() > 2 * kEndLength) {
    sequence = sequence.left(kEndLength) + sequence.right(kEndLength);
  }
  sequence = metrics.elidedText(sequence, Qt::ElideMiddle, width * kTooltipSequenceLines);
  const QString text = sequence + sentence.mid(sequence_end);
  QStringList lines;
  for (const LineSpan& line : WrapLines(text, font, label, width)) {
    lines << WithoutTrailingSpaces(text.mid(line.start, line.length));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void PrepareSearchResultLabel(QLabel& label) {
  label.setTextFormat(Qt::PlainText);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setWordWrap(false);
}

void ShowSearchResult(QLabel& label, const QString& sentence, qsizetype sequence_length) {
  const QRect place = label.contentsRect();
  const int fitting_lines = FittingLineCount(label);
  const std::vector<LineSpan> lines =
      FirstLines(sentence, label.font(), label, place.width(), fitting_lines);
  const bool cut = std::ssize(lines) > fitting_lines;

  QStringList shown;
  for (const LineSpan& line : lines) {
    if (shown.size() + 1 == fitting_lines && cut) {
      // The last line that fits takes the rest of the sentence, up to a "…" at the edge. It is
      // given what the next line starts with too, which is more than fits.
      const LineSpan& next = lines[static_cast<std::size_t>(fitting_lines)];
      const QString rest = sentence.mid(line.start, next.start + next.length - line.start);
      shown << label.fontMetrics().elidedText(rest, Qt::ElideRight, place.width());
      break;
    }
    shown << WithoutTrailingSpaces(sentence.mid(line.start, line.length));
  }
  label.setText(shown.join(QLatin1Char('\n')));
  label.setToolTip(cut ? TooltipText(label, sentence, sequence_length) : QString());
  label.setAccessibleName(sentence);
}

}  // namespace zirkulon
