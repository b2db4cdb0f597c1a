#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace zirkulon {

// Tells screen readers what the window shows after a key of the calculator or a search, wherever
// the keyboard focus is. They present the changes of the focused control, and neither the display
// nor the result label has the focus when a key or a search changes them.
//
// From Qt 6.8 on the text goes out as an announcement, which screen readers speak and show in
// braille. Qt before 6.8 has none; there the window holds a notification in a status bar that
// appears anew with the text in a label, and screen readers read a notification that appears
// wherever the focus is, and show its labels in braille.
class ResultAnnouncement : public QObject {
  Q_OBJECT

 public:
  explicit ResultAnnouncement(QWidget* window);

  // Hands the text to screen readers, once and politely (after what they are saying), as told by
  // source, the control that now shows it.
  void Announce(QWidget* source, const QString& text);

 signals:
  // Each text handed to screen readers.
  void Announced(const QString& text);

 private:
  // Before Qt 6.8: the status bar that holds the notification, and the text in it.
  QWidget* notice_bar_ = nullptr;
  QLabel* notice_text_ = nullptr;
};

}  // namespace zirkulon
