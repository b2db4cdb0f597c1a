#include "window/result_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zirkulon {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The notification and the status bar that holds it: they paint nothing, take no focus and let
// the mouse through; only screen readers know they are there. A screen reader says a notification
// that appears as "notification" and its name, and leaves the word out for one in a status bar.
class ResultNotice : public QWidget {
 public:
  explicit ResultNotice(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
  }
};

class ResultNoticeBar : public ResultNotice {
 public:
  using ResultNotice::ResultNotice;
};

QAccessibleInterface* CreateNoticeAccessible(const QString& /*class_name*/, QObject* object) {
  if (auto* bar = dynamic_cast<ResultNoticeBar*>(object)) {
    return new QAccessibleWidget(bar, QAccessible::StatusBar);
  }
  if (auto* notice = dynamic_cast<ResultNotice*>(object)) {
    return new QAccessibleWidget(notice, QAccessible::Notification);
  }
  return nullptr;
}
#endif

}  // namespace

ResultAnnouncement::ResultAnnouncement(QWidget* window) : QObject(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Qt keeps each factory once, however often it is installed.
  QAccessible::installFactory(CreateNoticeAccessible);
  // Both hidden between the texts, so that a screen reader's review of the window, which goes by
  // what is shown, does not come across the last text again.
  notice_bar_ = new ResultNoticeBar(window, "ResultNoticeBar");
  notice_bar_->hide();
  notice_ = new ResultNotice(notice_bar_, "ResultNotice");
#endif
}

void ResultAnnouncement::Announce([[maybe_unused]] QWidget* source, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(source, text);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#else
  // The name first, so that it is read when the notification appears; shown for each text, also
  // for one it already had, as the same search twice gives. Hidden again at once: screen readers
  // read the notification after it appeared, and it stays there to be read, hidden.
  notice_->setAccessibleName(text);
  notice_bar_->show();
  notice_bar_->hide();
#endif
  emit Announced(text);
}

}  // namespace zirkulon
