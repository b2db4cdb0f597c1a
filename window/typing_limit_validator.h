#pragma once

#include <QValidator>

namespace zirkulon {

// Limits what the user can type into a text box, but not the program's own texts: an edit is
// refused when it makes the text longer than both the limit and the program's latest text.
// QLineEdit::setMaxLength would cut the program's texts as well.
class TypingLimitValidator : public QValidator {
  Q_OBJECT

 public:
  TypingLimitValidator(qsizetype limit, QObject* parent);

  // To be called before the program sets a text of this length itself.
  void AllowProgramText(qsizetype length);

  State validate(QString& input, int& pos) const override;

 private:
  qsizetype limit_;
  qsizetype allowed_;
};

}  // namespace zirkulon
