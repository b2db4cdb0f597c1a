#include "start_up.h"

#include <QMessageBox>

#include "credits.h"
#include "pidigits/digit_text.h"

namespace zirkulon {

std::unique_ptr<Form1> StartUp(const std::filesystem::path& programFolder) {
  DigitTextLoad load = LoadDigitText(programFolder);
  if (!load.error.empty()) {
    QMessageBox box(QMessageBox::Warning,
                    QString::fromUtf8(kWindowTitle.data(), kWindowTitle.size()),
                    QString::fromStdString(load.error), QMessageBox::Ok);
    box.exec();
    return nullptr;
  }
  return std::make_unique<Form1>(std::move(load.kreiszahl));
}

}  // namespace zirkulon
