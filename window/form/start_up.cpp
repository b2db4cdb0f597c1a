#include "window/form/start_up.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "pidigits/digit_text.h"
#include "window/form/control_layout.h"

namespace zirkulon {

bool CanShowWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

std::unique_ptr<Form1> StartUp(const std::filesystem::path& program_folder, std::ostream& errors,
                               bool show_box) {
  DigitTextLoad load = LoadDigitText(program_folder);
  if (!load.error.empty()) {
    // Also on the error stream: a script or a terminal sees it, with or without a desktop.
    errors << "zirkulon: " << load.error << std::endl;
    if (show_box) {
      QMessageBox box(QMessageBox::Warning,
                      QString::fromUtf8(kWindowTitle.data(), kWindowTitle.size()),
                      QString::fromStdString(load.error), QMessageBox::Ok);
      box.exec();
    }
    return nullptr;
  }
  return std::make_unique<Form1>(std::move(load.digit_text));
}

}  // namespace zirkulon
