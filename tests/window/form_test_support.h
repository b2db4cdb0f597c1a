#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <string>

#include "form1.h"
#include "pidigits/digit_text.h"

// Shared by the window tests: the real digit file of the build, the keys by caption, and a closer
// for the modal boxes the window opens.
namespace zirkulon::test {

inline std::string BuildDigitText() {
  const DigitTextLoad load =
      LoadDigitText(std::filesystem::path(ZIRKULON_DIGIT_FILE).parent_path());
  if (!load.error.empty()) qFatal("%s", load.error.c_str());
  return load.kreiszahl;
}

template <class T>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

inline QLineEdit* Readout(QWidget& form) {
  return Control<QLineEdit>(form, "Readout");
}

// The calculator key with this caption ("7", "+", "x^y", "π", "C", ".").
inline QPushButton* Key(QWidget& form, const QString& caption) {
  for (QPushButton* key : form.findChildren<QPushButton*>()) {
    if (key->text() == caption) return key;
  }
  qFatal("no key %s", qPrintable(caption));
}

// Clicks the keys with the mouse, one after the other.
inline void ClickKeys(QWidget& form, const QStringList& captions) {
  for (const QString& caption : captions) QTest::mouseClick(Key(form, caption), Qt::LeftButton);
}

// Watches for the next modal box, notes what it says and presses its OK button, so that no test
// is left blocking on it.
class ModalBoxCloser : public QObject {
 public:
  ModalBoxCloser() {
    connect(&poll_, &QTimer::timeout, this, &ModalBoxCloser::CloseIfOpen);
    poll_.start(5);
  }

  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* parent = nullptr;
  qsizetype buttonCount = 0;

 private:
  void CloseIfOpen() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll_.stop();
    seen = true;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    parent = box->parentWidget();
    buttonCount = box->buttons().size();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->done(0);
    }
  }

  QTimer poll_;
};

}  // namespace zirkulon::test
