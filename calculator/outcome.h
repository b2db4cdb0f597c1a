#pragma once

#include <cassert>
#include <optional>
#include <utility>

namespace zirkulon {

// Why a number could not be produced.
enum class NumberError {
  kNotANumber,      // a text that does not read as a number
  kOutOfRange,      // a value beyond what a scaled decimal holds, or a power that is not finite
  kDivisionByZero,  // zero to a negative power
};

// Either a value or the reason there is none.
template <class T>
class Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  Outcome(NumberError error) : error_(error) {}   // NOLINT: implicit on purpose

  bool ok() const { return value_.has_value(); }
  const T& value() const {
    assert(ok());
    return *value_;
  }
  NumberError error() const { return error_; }

 private:
  std::optional<T> value_;
  NumberError error_ = NumberError::kNotANumber;
};

}  // namespace zirkulon
