#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/key_with_caption.h"
#include "tests/search_sentences.h"
#include "tools/built_digit_text.h"
#include "window/form/control_layout.h"
#include "window/form/form1.h"
#include "window/text_box/long_text_box.h"

// Shared by the window tests: the real digit file of the build, the keys by caption, a watchdog
// for modal boxes, and the fixture that puts them together.
namespace zirkulon::test {

template <class T>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

inline LongTextBox* DisplayOf(QWidget& form) {
  return Control<LongTextBox>(form, "Readout");
}

inline LongTextBox* SearchBoxOf(QWidget& form) {
  return Control<LongTextBox>(form, "Sucheingabe");
}

// What a text box holds, the search box or the display alike.
struct TextBoxState {
  QString text;
  qsizetype cursor;
  bool undo_available;
};
inline TextBoxState StateOf(QWidget* box) {
  auto* text_box = qobject_cast<LongTextBox*>(box);
  if (text_box == nullptr) qFatal("%s is no text box", qPrintable(box->objectName()));
  return {text_box->Text(), text_box->CursorPosition(), text_box->IsUndoAvailable()};
}

// The calculator key with this caption on the keypad ("7", "+", "x^y", "π", "C", "."), found
// through the window's control table.
inline QPushButton* Key(QWidget& form, const QString& caption) {
  const std::optional<zirkulon::Key> key = KeyWithCaption(caption.toStdString());
  for (const ControlPlace& place : kControlPlaces) {
    if (key && place.key == key) return Control<QPushButton>(form, std::string(place.name).c_str());
  }
  qFatal("no key %s", qPrintable(caption));
}

// Clicks the keys with the mouse, one after the other.
inline void ClickKeys(QWidget& form, const QStringList& captions) {
  for (const QString& caption : captions) QTest::mouseClick(Key(form, caption), Qt::LeftButton);
}

// How long the π text is in the display: «3,» and all but the last two places of the digit file.
inline constexpr int kPiTextLength = static_cast<int>(kPiDisplayLength);

// The sentence for a sequence that is not found among the places of the digit file.
inline QString NotFoundSentence(const QString& typed) {
  return QString::fromStdString(NotFound(typed.toStdString()));
}

// How screen readers are told the length of a long text: «(50.001 Zeichen)», the count grouped as
// German writes it.
inline QString SpokenLength(qsizetype characters) {
  return "(" + QLocale(QLocale::German).toString(characters) + " Zeichen)";
}

// What a modal box showed before it was closed.
struct SeenBox {
  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* parent = nullptr;
  qsizetype button_count = 0;
};

// Closes every modal box soon after it opens, so that no test can block on one. A box that the
// test announced with Expect() is noted and answered with its OK button; any other is noted as
// unexpected, which fails the test.
class ModalBoxWatchdog : public QObject {
 public:
  ModalBoxWatchdog() {
    connect(&poll_, &QTimer::timeout, this, &ModalBoxWatchdog::CloseIfOpen);
    poll_.start(5);
  }

  // The next box is part of the test; Expected() tells what it showed.
  void Expect() {
    expecting_ = true;
    expected_ = SeenBox{};
  }
  const SeenBox& Expected() const { return expected_; }
  const QStringList& Unexpected() const { return unexpected_; }

 private:
  void CloseIfOpen() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (expecting_ && box != nullptr) {
      expecting_ = false;
      expected_ = {true,        box->windowTitle(),  box->text(),
                   box->icon(), box->parentWidget(), box->buttons().size()};
    } else {
      unexpected_ << modal->windowTitle() + ": " + (box != nullptr ? box->text() : QString());
    }
    if (box != nullptr && box->button(QMessageBox::Ok) != nullptr) {
      box->button(QMessageBox::Ok)->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }

  QTimer poll_;
  bool expecting_ = false;
  SeenBox expected_;
  QStringList unexpected_;
};

// The base of the window tests: German number settings and the built digit text for the whole
// run, and for each test a shown window and a watchdog for modal boxes. A test that leaves an
// unexpected box behind fails in cleanup().
class FormTestCase : public QObject {
  Q_OBJECT

 protected:
  Form1& form() { return *form_; }
  ModalBoxWatchdog& watchdog() { return *watchdog_; }
  const std::string& digits() const { return digits_; }

 private slots:
  void initTestCase() {
    digits_ = BuiltDigitText();
    // Tests close windows; the test program itself goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }

  void init() {
    watchdog_ = std::make_unique<ModalBoxWatchdog>();
    form_ = std::make_unique<Form1>(digits_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    form_.reset();
    const QStringList unexpected = watchdog_->Unexpected();
    watchdog_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected box: " + unexpected.join(" | ")));
  }

 private:
  std::string digits_;
  std::unique_ptr<Form1> form_;
  std::unique_ptr<ModalBoxWatchdog> watchdog_;
};

}  // namespace zirkulon::test
