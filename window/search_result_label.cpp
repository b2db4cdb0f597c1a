#include "window/search_result_label.h"

#include <QLabel>
#include <QStringList>
#include <QTextLayout>
#include <iterator>
#include <vector>

namespace zirkulon {
namespace {

struct LineSpan {
  int start;
  int length;
};

// The text broken into lines of the given width: at spaces, and inside a word only where the
// word alone is wider than a line, as a long digit sequence is.
std::vector<LineSpan> WrapLines(const QString& text, const QLabel& label, int width) {
  QTextLayout layout(text, label.font(), &label);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<LineSpan> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.push_back({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  return lines;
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

}  // namespace

void PrepareSearchResultLabel(QLabel& label) {
  label.setTextFormat(Qt::PlainText);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setWordWrap(false);
}

void ShowSearchResult(QLabel& label, const QString& sentence) {
  const QRect place = label.contentsRect();
  const int fitting_lines = FittingLineCount(label);
  const std::vector<LineSpan> lines = WrapLines(sentence, label, place.width());
  const bool cut = std::ssize(lines) > fitting_lines;

  QStringList shown;
  for (const LineSpan& line : lines) {
    if (shown.size() + 1 == fitting_lines && cut) {
      // The last line that fits takes the rest of the sentence, up to a "…" at the edge.
      shown << label.fontMetrics().elidedText(sentence.mid(line.start), Qt::ElideRight,
                                              place.width());
      break;
    }
    shown << WithoutTrailingSpaces(sentence.mid(line.start, line.length));
  }
  label.setText(shown.join(QLatin1Char('\n')));
  label.setToolTip(cut ? sentence : QString());
  label.setAccessibleName(sentence);
}

}  // namespace zirkulon
