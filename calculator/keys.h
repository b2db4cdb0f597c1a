#pragma once

#include <string_view>
#include <variant>

// The calculator's keys as values, and the one table that gives each its caption.
namespace zirkulon {

// The operator keys. The minus key also types the sign of the next number.
enum class Operator { kDivide, kTimes, kMinus, kPlus, kEquals, kPower };

// One of the ten digit keys; a key for any other number does not compile.
class DigitKey {
 public:
  consteval explicit DigitKey(int digit) : digit_(Checked(digit)) {}

  constexpr char digit() const { return digit_; }
  friend constexpr bool operator==(DigitKey, DigitKey) = default;

 private:
  static consteval char Checked(int digit) {
    if (digit < 0 || digit > 9) throw "a digit key holds one of the digits 0 to 9";
    return static_cast<char>('0' + digit);
  }

  char digit_;
};

struct DecimalPointKey {
  friend constexpr bool operator==(DecimalPointKey, DecimalPointKey) = default;
};
struct ClearKey {
  friend constexpr bool operator==(ClearKey, ClearKey) = default;
};
struct PiKey {
  friend constexpr bool operator==(PiKey, PiKey) = default;
};

using Key = std::variant<DigitKey, DecimalPointKey, Operator, ClearKey, PiKey>;

struct KeyCaption {
  Key key;
  std::string_view caption;  // UTF-8
};

// Every key of the keypad with its caption.
inline constexpr KeyCaption kKeypad[] = {
    // clang-format off
    {DigitKey{0}, "0"},
    {DigitKey{1}, "1"},
    {DigitKey{2}, "2"},
    {DigitKey{3}, "3"},
    {DigitKey{4}, "4"},
    {DigitKey{5}, "5"},
    {DigitKey{6}, "6"},
    {DigitKey{7}, "7"},
    {DigitKey{8}, "8"},
    {DigitKey{9}, "9"},
    {Operator::kDivide, "/"},
    {Operator::kTimes, "X"},
    {Operator::kMinus, "-"},
    {Operator::kPlus, "+"},
    {Operator::kEquals, "="},
    {Operator::kPower, "x^y"},
    {DecimalPointKey{}, "."},
    {ClearKey{}, "C"},
    {PiKey{}, "π"},
    // clang-format on
};

constexpr std::string_view CaptionOf(const Key& key) {
  for (const KeyCaption& entry : kKeypad) {
    if (entry.key == key) return entry.caption;
  }
  return {};
}

}  // namespace zirkulon
