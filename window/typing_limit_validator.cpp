#include "typing_limit_validator.h"

#include <algorithm>

namespace zirkulon {

TypingLimitValidator::TypingLimitValidator(qsizetype limit, QObject* parent)
    : QValidator(parent), limit_(limit), allowed_(limit) {}

void TypingLimitValidator::AllowProgramText(qsizetype length) {
  allowed_ = std::max(limit_, length);
}

QValidator::State TypingLimitValidator::validate(QString& input, int& /*pos*/) const {
  return input.size() <= allowed_ ? Acceptable : Invalid;
}

}  // namespace zirkulon
