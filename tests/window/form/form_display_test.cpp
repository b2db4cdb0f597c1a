// What the display and the search result show: numbers whole in a font they fit in, the start or
// the end of a text too long for the display, the whole text for screen readers, and the result
// sentence whole or visibly cut.
#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

#include "tests/window/form/form_test_support.h"
#include "tests/with_separator.h"

using zirkulon::Form1;
using namespace zirkulon::test;

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

QStringList Repeated(int count, const QString& key) {
  return QStringList(count, key);
}

// The strip a text box draws its text in: its contents as the style frames them, less the two
// pixels it keeps free on either side.
QRect TextStrip(zirkulon::LongTextBox* display_box) {
  QStyleOptionFrame option;
  option.initFrom(display_box);
  option.rect = display_box->contentsRect();
  option.lineWidth =
      display_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, display_box);
  return display_box->style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, display_box)
      .adjusted(2, 0, -2, 0);
}

qreal ShownWidth(zirkulon::LongTextBox* display_box) {
  return QFontMetricsF(display_box->font(), display_box).horizontalAdvance(display_box->Text());
}

// The text positions at the left and the right edge of the strip: 0 and the text's length when
// the whole text is in view.
struct VisiblePart {
  int first;
  int last;
};
VisiblePart Visible(zirkulon::LongTextBox* display_box) {
  display_box->repaint();  // what is in view, as painted
  const QRect strip = TextStrip(display_box);
  const int y = strip.center().y();
  return {static_cast<int>(display_box->CursorPositionAt(QPoint(strip.left(), y))),
          static_cast<int>(display_box->CursorPositionAt(QPoint(strip.right(), y)))};
}

void Search(Form1& form, const QString& typed) {
  QTest::keyClicks(SearchBoxOf(form), typed);
  QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
}

// Types into the search box, as a paste does, and searches.
void Enter(Form1& form, const QString& typed) {
  SearchBoxOf(form)->ReplaceText(SearchBoxOf(form)->CursorPosition(), 0, typed);
  QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
}

// A digit sequence that does not occur among the places of the digit file.
QString DigitRun(int length) {
  return QString("1234567890").repeated(length / 10 + 1).left(length);
}

// Sequences whose sentence the label cuts: the longest one as long as the search box takes.
void LongSequences() {
  QTest::addColumn<int>("length");
  QTest::newRow("200 digits") << 200;
  QTest::newRow("300 digits") << 300;
  // As many characters as the digit text holds: a longer sequence cannot be found.
  QTest::newRow("the whole box, pasted") << static_cast<int>(zirkulon::kBuiltPiPlaces + 2);
}

// The label's lines as they are when the whole sentence is laid out at the label's width, the
// last one that fits cut behind a "…" when more would follow.
QString WholeSentenceLines(QLabel* label, const QString& sentence) {
  const QRect place = label->contentsRect();
  QTextLayout layout(sentence, label->font(), label);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QList<QPair<int, int>> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(place.width());
    lines.append({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  const QFontMetrics metrics = label->fontMetrics();
  // As many lines as the label's place holds, one under the other.
  const auto height = [&](int count) {
    return metrics.boundingRect(place, int(label->alignment()), QStringList(count, "0").join('\n'))
        .height();
  };
  int fitting = 1;
  while (height(fitting + 1) <= place.height()) ++fitting;
  QStringList shown;
  for (const auto& [start, length] : lines) {
    if (shown.size() + 1 == fitting && lines.size() > fitting) {
      shown << metrics.elidedText(sentence.mid(start), Qt::ElideRight, place.width());
      break;
    }
    QString line = sentence.mid(start, length);
    while (line.endsWith(' ')) line.chop(1);
    shown << line;
  }
  return shown.join('\n');
}

QWidget* ShownTooltip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

// The label's text, as it lays it out, stays inside the label.
bool FitsItsPlace(QLabel* label) {
  const QRect place = label->contentsRect();
  return place.contains(
      label->fontMetrics().boundingRect(place, int(label->alignment()), label->text()));
}

}  // namespace

class FormDisplayTest : public FormTestCase {
  Q_OBJECT

 private slots:
  void numbersAreShownWhole_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("display");  // written with ","
    const QStringList smallest = QStringList{"-", "."} + Repeated(27, "0") + QStringList{"1"};
    const QStringList thirty_digits = Repeated(3, "1") + Repeated(27, "8");
    const struct {
      const char* name;
      QStringList keys;
      const char* display;
    } cases[] = {
        {"product",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "X",
          "1", "2", "3", "4", "5", "6", "7", "8", "9", "="},
         "15241578750190521"},
        {"one seventh", {"1", "/", "7", "="}, "0,1428571428571428571428571429"},
        {"power", {"2", "x^y", "6", "0", "="}, "1,15292150460685E+18"},
        {"smallest negative typed", smallest, "-0,0000000000000000000000000001"},
        {"smallest negative as a result", smallest + QStringList{"+", "0", "="},
         "-0,0000000000000000000000000001"},
        {"thirty digits typed", thirty_digits, "111888888888888888888888888888,"},
    };
    for (const QLocale& locale : {kGerman, kEnglish}) {
      const char sep = locale.decimalPoint().front().toLatin1();
      for (const auto& c : cases) {
        QTest::addRow("%s, %c", c.name, sep)
            << locale << c.keys << QString::fromStdString(WithSeparator(c.display, sep));
      }
    }
  }
  void numbersAreShownWhole() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, keys);
    QFETCH(QString, display);
    QLocale::setDefault(locale);
    Form1 form(digits());
    QLocale::setDefault(kGerman);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    ClickKeys(form, keys);
    QCOMPARE(display_box->Text(), display);
    QVERIFY(display_box->font().pointSizeF() <= 18);
    QVERIFY2(ShownWidth(display_box) <= TextStrip(display_box).width(),
             qPrintable(QString("%1 pixels in %2")
                            .arg(ShownWidth(display_box))
                            .arg(TextStrip(display_box).width())));
    const VisiblePart visible = Visible(display_box);
    QCOMPARE(visible.first, 0);
    QCOMPARE(visible.last, display.size());
  }

  void numbersTypedByHandFitToo() {
    Form1& form = this->form();
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    const QFont design = display_box->font();
    display_box->setFocus();
    display_box->SelectAll();
    QTest::keyClicks(display_box, "-1234567890123456789,0123456789");
    QVERIFY(display_box->font().pointSizeF() < design.pointSizeF());
    QVERIFY(ShownWidth(display_box) <= TextStrip(display_box).width());
    QCOMPARE(Visible(display_box).first, 0);
    QCOMPARE(Visible(display_box).last, display_box->Text().size());
    for (int count = 0; count < 29; ++count) QTest::keyClick(display_box, Qt::Key_Backspace);
    QCOMPARE(display_box->Text(), "-1");
    QCOMPARE(display_box->font(), design);
  }

  void fontReturnsToEighteenPointsForAShortText_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("clear") << QStringList{"C"};
    QTest::newRow("short result") << QStringList{"X", "0", "="};
    QTest::newRow("new number") << QStringList{"5"};
  }
  void fontReturnsToEighteenPointsForAShortText() {
    QFETCH(QStringList, keys);
    Form1& form = this->form();
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    const QFont design = display_box->font();
    QCOMPARE(design.pointSizeF(), 18);
    ClickKeys(form, {"1", "/", "7", "="});
    QVERIFY(display_box->font().pointSizeF() < 18);
    ClickKeys(form, keys);
    QCOMPARE(display_box->font(), design);
  }

  // Too long for the display at any size: the design font, and the end that matters in view.
  void longTextsShowTheirStartOrTheirEnd_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("start_in_view");
    QTest::newRow("pi") << QStringList{"π"} << true;
    QTest::newRow("pi as operand") << QStringList{"π", "X"} << true;
    QTest::newRow("digit after pi") << QStringList{"π", "7"} << false;
    QTest::newRow("forty digits typed") << Repeated(40, "4") << false;
    QTest::newRow("forty digits as operand") << Repeated(40, "4") + QStringList{"+"} << true;
    QTest::newRow("seventy digits typed") << Repeated(70, "4") << false;
    QTest::newRow("seventy digits as operand") << Repeated(70, "4") + QStringList{"-"} << true;
  }
  void longTextsShowTheirStartOrTheirEnd() {
    QFETCH(QStringList, keys);
    QFETCH(bool, start_in_view);
    Form1& form = this->form();
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    const QFont design = display_box->font();
    ClickKeys(form, keys);
    QCOMPARE(display_box->font(), design);
    const VisiblePart visible = Visible(display_box);
    const int length = display_box->Text().size();
    if (start_in_view) {
      QVERIFY(display_box->Text().startsWith(keys.first() == "π" ? "3,14" : "4444"));
      QCOMPARE(visible.first, 0);
      QVERIFY(visible.last < length);
    } else {
      QVERIFY(visible.first > 0);
      QCOMPARE(visible.last, length);
    }
  }

  void screenReadersGetTheWholeText_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("length");
    QTest::newRow("pi") << QStringList{"π"} << kPiTextLength;
    QTest::newRow("one seventh") << QStringList{"1", "/", "7", "="} << 30;
  }
  void screenReadersGetTheWholeText() {
    QFETCH(QStringList, keys);
    QFETCH(int, length);
    Form1& form = this->form();
    ClickKeys(form, keys);
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display_box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Value).size(), length);
    QCOMPARE(accessible->text(QAccessible::Value), display_box->Text());
    QCOMPARE(accessible->textInterface()->characterCount(), length);
  }

  void searchSentenceForTwentyDigitsIsWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("not found") << "12345678901234567890";
    QTest::newRow("first place") << QString::fromStdString(digits().substr(2, 20));
    QTest::newRow("five-digit place") << QString::fromStdString(digits().substr(49975, 20));
  }
  void searchSentenceForTwentyDigitsIsWhole() {
    QFETCH(QString, typed);
    Form1& form = this->form();
    Search(form, typed);
    auto* label = Control<QLabel>(form, "Suchausgabe");
    const QString sentence = label->accessibleName();
    QVERIFY(sentence.startsWith(typed + " wurde "));
    QVERIFY(sentence.endsWith(" gefunden.") || sentence.endsWith(" gefunden!"));
    QCOMPARE(QString(label->text()).replace('\n', ' '), sentence);
    QVERIFY(FitsItsPlace(label));
  }

  void searchSentenceTooLongEndsInAnEllipsis_data() { LongSequences(); }
  void searchSentenceTooLongEndsInAnEllipsis() {
    QFETCH(int, length);
    Form1& form = this->form();
    const QString typed = DigitRun(length);
    Enter(form, typed);
    auto* label = Control<QLabel>(form, "Suchausgabe");
    const QString sentence = NotFoundSentence(typed);
    QCOMPARE(label->accessibleName(), sentence);
    QString shown = label->text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(FitsItsPlace(label));
    // What is shown is the sentence's start, broken into lines.
    shown.chop(1);
    QVERIFY(QString(sentence).remove(' ').startsWith(shown.remove('\n').remove(' ')));
  }

  // The label lays out only the lines it shows, and they break as the whole sentence would: also
  // where the sentence just fills its lines, and the words after the sequence decide the breaks.
  void searchSentenceBreaksAsTheWholeSentenceWould() {
    Form1& form = this->form();
    auto* label = Control<QLabel>(form, "Suchausgabe");
    QStringList sequences;
    for (int length = 40; length <= 160; length += 3) sequences << DigitRun(length);
    for (int length = 60; length <= 130; length += 5) {
      sequences << QString::fromStdString(digits().substr(2, length));  // found at place 1
    }
    for (const QString& typed : sequences) {
      SearchBoxOf(form)->SetText({});
      Enter(form, typed);
      QCOMPARE(label->text(), WholeSentenceLines(label, label->accessibleName()));
    }
  }

  // The tooltip of a cut sentence, as the label shows it when the mouse rests on it: lines of
  // about 60 characters, all of it on the screen, a very long sequence shortened in its middle.
  void tooltipOfACutSentenceIsReadable_data() { LongSequences(); }
  void tooltipOfACutSentenceIsReadable() {
    QFETCH(int, length);
    Form1& form = this->form();
    const QString typed = DigitRun(length);
    Enter(form, typed);
    auto* label = Control<QLabel>(form, "Suchausgabe");
    const QPoint inside = label->rect().center();
    QHelpEvent hover(QEvent::ToolTip, inside, label->mapToGlobal(inside));
    QApplication::sendEvent(label, &hover);
    QWidget* tip = ShownTooltip();
    QVERIFY(tip != nullptr);
    QVERIFY(label->screen()->availableGeometry().contains(tip->frameGeometry()));

    const QString text = QToolTip::text();
    const QStringList lines = text.split('\n');
    const QFontMetrics metrics(tip->font(), tip);
    for (const QString& line : lines) {
      QVERIFY2(metrics.horizontalAdvance(line) <= 60 * metrics.averageCharWidth(),
               qPrintable(line));
    }
    QVERIFY(lines.size() <= 12);
    // Nothing is left out but the middle of a long sequence; lines break at spaces or in it.
    const QString sentence = NotFoundSentence(typed);
    const QString flat = QString(text).remove('\n').remove(' ');
    const QString whole = QString(sentence).remove(' ');
    if (!text.contains(QChar(0x2026))) {
      QCOMPARE(flat, whole);
    } else {
      // Shortened only where the whole sequence would take more than eight lines of the tooltip,
      // whose lines are never wider than half the screen.
      const int line_width = std::min(60 * metrics.averageCharWidth(),
                                      label->screen()->availableGeometry().width() / 2);
      QVERIFY(metrics.horizontalAdvance(typed) > 8 * line_width);
      const qsizetype cut = flat.indexOf(QChar(0x2026));
      QVERIFY(cut > 100);
      QVERIFY(whole.startsWith(flat.left(cut)));
      QVERIFY(whole.endsWith(flat.mid(cut + 1)));
      QVERIFY(flat.size() - cut > 100 + QString("wurdenicht").size());
    }
    QToolTip::hideText();
  }

  // The search box takes as many characters as the digit text holds, also from a paste, and the
  // whole of it is searched.
  void theSearchBoxTakesTheDigitTextsLength() {
    Form1& form = this->form();
    zirkulon::LongTextBox* search_box = SearchBoxOf(form);
    QApplication::clipboard()->setText(QString(60000, '1'));
    search_box->setFocus();
    search_box->Paste();
    QCOMPARE(search_box->Text().size(), qsizetype(digits().size()));
    search_box->SetText(QString::fromStdString(digits()));
    QTest::keyClick(search_box, Qt::Key_End);
    QTest::keyClicks(search_box, "9");
    QCOMPARE(search_box->Text(), QString::fromStdString(digits()));
    // The whole digit text, where the full stop is the separator, is found at its start.
    QLocale::setDefault(kEnglish);
    Form1 english(digits());
    QLocale::setDefault(kGerman);
    SearchBoxOf(english)->SetText(QString::fromStdString(digits()));
    QTest::mouseClick(Control<QPushButton>(english, "Command1"), Qt::LeftButton);
    QCOMPARE(Control<QLabel>(english, "Suchausgabe")->accessibleName(),
             QString::fromStdString(FoundAt(digits(), -1)));
  }

  // The user types at most as many characters as the π key shows; a longer text of the
  // program's, π with a digit appended, stays whole, and typing into it takes nothing.
  void typingStopsAtTheDisplaysLimit() {
    Form1& form = this->form();
    zirkulon::LongTextBox* display_box = DisplayOf(form);
    ClickKeys(form, {"π", "7"});
    QCOMPARE(display_box->Text().size(), kPiTextLength + 1);
    display_box->setFocus();
    QTest::keyClick(display_box, Qt::Key_End);
    QTest::keyClick(display_box, Qt::Key_Backspace);
    QCOMPARE(display_box->Text().size(), kPiTextLength);
    QTest::keyClicks(display_box, "12");
    QCOMPARE(display_box->Text().size(), kPiTextLength);
    QTest::keyClick(display_box, Qt::Key_Backspace);
    QTest::keyClicks(display_box, "12");
    QCOMPARE(display_box->Text().size(), kPiTextLength);
    QVERIFY(display_box->Text().endsWith('1'));
  }

  // The result may take the band below its line, where no other control is.
  void searchResultOverlapsNoOtherControl() {
    Form1& form = this->form();
    auto* label = Control<QLabel>(form, "Suchausgabe");
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == label) continue;
      QVERIFY2(!control->geometry().intersects(label->geometry()),
               qPrintable(control->objectName()));
    }
  }
};

QTEST_MAIN(FormDisplayTest)
#include "form_display_test.moc"
