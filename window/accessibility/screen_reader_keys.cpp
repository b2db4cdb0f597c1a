#include "window/accessibility/screen_reader_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zirkulon {
namespace {

// Sees every event of the program before its receiver does.
class KeypadEnterFilter : public QObject {
 public:
  explicit KeypadEnterFilter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // The bridge asks screen readers about the key as the window system gives it, and sends it on
    // itself afterwards: the key that comes from the window system is left to the bridge.
    if (key && !event->spontaneous() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter &&
        QAccessible::isActive()) {
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void KeepKeypadEnterForScreenReaders(QWidget& window) {
  // Owned by the window; a filter that is deleted is no longer asked.
  qApp->installEventFilter(new KeypadEnterFilter(&window));
}

}  // namespace zirkulon
