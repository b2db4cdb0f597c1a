#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <iterator>

#include "window/text_box/long_text_box.h"

// A text box shown on its own, as the text box tests and the tests of what screen readers read of
// it run it: in each of the looks the window gives its boxes, on a short and a long text.
namespace zirkulon::test {

// The boxes the tables run on, each with its look and its limit as the window gives them (its
// control table, window/form/control_layout.h, which the form's tests check), in the window's
// font of 8 points: the display right aligned in 18 points of the system's sans-serif face, the
// search box left aligned; the search box takes as many characters as the digit text holds.
// Another use of the box (another limit, another alignment) runs the same rows once it is here.
struct BoxKind {
  const char* name;
  void (*set_up)(LongTextBox*);
  qsizetype max_length;
};

inline QFont WindowFont() {
  QFont font;
  font.setPointSize(8);
  return font;
}

inline const BoxKind kBoxKinds[] = {
    {"display",
     [](LongTextBox* box) {
       QFont font = WindowFont();
       font.setFamily(QStringLiteral("Sans Serif"));
       font.setStyleHint(QFont::SansSerif);
       font.setPointSizeF(18);
       box->setFont(font);
       box->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
     },
     50000},
    {"search box", [](LongTextBox* box) { box->setFont(WindowFont()); }, 50002},
};

// The two texts every editing row runs on. Both end in a word of their own, " -7,5", and start
// with "3,": the long one has 49,983 digits between, and is ten characters short of the
// display's limit, so that the rows can type into it; the short one has two.
inline QString ShortText() {
  return "3,14 -7,5";
}
inline QString LongText() {
  QString digits;
  for (int i = 0; i < 49983; ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
  return "3," + digits + " -7,5";
}

// The display's size, 169 by 33 pixels, and the look and limit of its kind.
struct ShownBox {
  QWidget window;
  LongTextBox* box = new LongTextBox(&window);
  explicit ShownBox(const QString& text, const BoxKind& kind = kBoxKinds[0]) {
    window.resize(250, 80);
    box->setGeometry(40, 20, 169, 33);
    kind.set_up(box);
    box->SetMaxLength(kind.max_length);
    box->setAccessibleName(QStringLiteral("Anzeige"));
    box->SetText(text);
    window.show();
    box->setFocus();
  }
};

}  // namespace zirkulon::test
