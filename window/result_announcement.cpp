#include "window/result_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zirkulon {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The notification: it paints nothing, takes no focus and lets the mouse through; only screen
// readers know it is there. Hidden until the first text.
class ResultNotice : public QWidget {
 public:
  explicit ResultNotice(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("ResultNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
  }
};

QAccessibleInterface* CreateNoticeAccessible(const QString& /*class_name*/, QObject* object) {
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
  notice_ = new ResultNotice(window);
#endif
}

void ResultAnnouncement::Announce([[maybe_unused]] QWidget* source, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(source, text);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#else
  // The name first, so that it is read when the notification appears; shown anew also for a text
  // it already had, as the same search twice gives.
  notice_->setAccessibleName(text);
  notice_->hide();
  notice_->show();
#endif
  emit Announced(text);
}

}  // namespace zirkulon
