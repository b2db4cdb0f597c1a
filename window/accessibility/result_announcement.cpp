#include "window/accessibility/result_announcement.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

#include "window/accessibility/accessible_interfaces.h"

namespace zirkulon {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The notification and the status bar that holds it: they paint nothing, take no focus and let
// the mouse through; only screen readers know they are there. A screen reader says a notification
// that appears as "notification" and its name, and leaves the word out for one in a status bar.
QWidget* MakeNoticePart(QWidget* parent, const char* name, QAccessible::Role role) {
  auto* part = new QWidget(parent);
  part->setObjectName(QLatin1String(name));
  part->setAttribute(Qt::WA_TransparentForMouseEvents);
  part->setGeometry(0, 0, 1, 1);
  GiveAccessibleRole(*part, role);
  return part;
}
#endif

}  // namespace

ResultAnnouncement::ResultAnnouncement(QWidget* window) : QObject(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Both hidden between the texts, so that a screen reader's review of the window, which goes by
  // what is shown, does not come across the last text again.
  notice_bar_ = MakeNoticePart(window, "ResultNoticeBar", QAccessible::StatusBar);
  notice_bar_->hide();
  auto* notice = MakeNoticePart(notice_bar_, "ResultNotice", QAccessible::Notification);
  // The text is a label's in the notification rather than the notification's name: screen readers
  // speak the labels a notification holds and show them in braille, a name they only speak.
  notice_text_ = new QLabel(notice);
  notice_text_->setObjectName(QStringLiteral("ResultNoticeText"));
  notice_text_->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice_text_->setGeometry(0, 0, 1, 1);
#endif
}

void ResultAnnouncement::Announce([[maybe_unused]] QWidget* source, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(source, text);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#else
  // The text first, so that it is read when the notification appears; shown for each text, also
  // for one it already had, as the same search twice gives. Hidden again at once: screen readers
  // read the notification after it appeared, and it stays there to be read, hidden.
  notice_text_->setText(text);
  notice_bar_->show();
  notice_bar_->hide();
#endif
  emit Announced(text);
}

}  // namespace zirkulon
