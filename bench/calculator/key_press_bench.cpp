// One whole key press, as the window runs it: a key of the keypad on a display text.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "calculator/clear_key.h"
#include "calculator/keypad.h"
#include "calculator/pi_key.h"

namespace zirkulon {
namespace {

// A digit text as long as the digit file (digits stand in for the real ones here), which the π key
// cuts to the display's length.
const std::string& LongDigitText() {
  static const std::string text = [] {
    std::string digits = "3.";
    for (int i = 0; digits.size() < kPiDisplayLength + 2; ++i) {
      digits += static_cast<char>('0' + (i * 7 + 3) % 10);
    }
    return digits;
  }();
  return text;
}

const KeyContext kContext{',', LongDigitText()};
constexpr Key kSeven = DigitKey{7};

// The state and display after the given keys from the start.
struct Prepared {
  CalculatorState state;
  std::string display;
};
Prepared AfterKeys(std::initializer_list<Key> keys) {
  Prepared prepared;
  PressClear(prepared.state, prepared.display, kContext.sep);
  for (const Key& key : keys) {
    prepared.display = PressKey(prepared.state, std::move(prepared.display), key, kContext).display;
  }
  return prepared;
}

void BM_DigitKeyOnShortNumber(benchmark::State& bench) {
  Prepared calc = AfterKeys({});
  for (auto _ : bench) {
    if (calc.display.size() > 20) calc = AfterKeys({});
    calc.display = PressKey(calc.state, std::move(calc.display), kSeven, kContext).display;
    benchmark::DoNotOptimize(calc.display.data());
  }
}
BENCHMARK(BM_DigitKeyOnShortNumber);

void BM_DigitKeyOnLongDisplay(benchmark::State& bench) {
  Prepared calc = AfterKeys({PiKey{}});
  for (auto _ : bench) {
    calc.display = PressKey(calc.state, std::move(calc.display), kSeven, kContext).display;
    calc.display.pop_back();
    benchmark::DoNotOptimize(calc.display.data());
  }
}
BENCHMARK(BM_DigitKeyOnLongDisplay);

// Presses key on a copy of the prepared state, each time. The copy costs little beside the press
// (BM_CopyOfPreparedState); pausing the timer for each press would cost far more.
void PressOnCopies(benchmark::State& bench, const Prepared& prepared, const Key& key) {
  for (auto _ : bench) {
    Prepared calc = prepared;
    benchmark::DoNotOptimize(PressKey(calc.state, std::move(calc.display), key, kContext));
  }
}

// "X" with a pending product, 12345,6 X 987: reads both operands, multiplies and writes the
// result back.
void BM_OperatorKeyEvaluating(benchmark::State& bench) {
  PressOnCopies(
      bench,
      AfterKeys({DigitKey{1}, DigitKey{2}, DigitKey{3}, DigitKey{4}, DigitKey{5}, DecimalPointKey{},
                 DigitKey{6}, Operator::kTimes, DigitKey{9}, DigitKey{8}, DigitKey{7}}),
      Operator::kTimes);
}
BENCHMARK(BM_OperatorKeyEvaluating);

void BM_CopyOfPreparedState(benchmark::State& bench) {
  const Prepared prepared = AfterKeys({DigitKey{1}, Operator::kTimes, DigitKey{9}});
  for (auto _ : bench) {
    Prepared calc = prepared;
    benchmark::DoNotOptimize(calc);
  }
}
BENCHMARK(BM_CopyOfPreparedState);

// "=" after π "X" π: both operands are π texts as long as the display's.
void BM_OperatorKeyOnLongOperands(benchmark::State& bench) {
  PressOnCopies(bench, AfterKeys({PiKey{}, Operator::kTimes, PiKey{}}), Operator::kEquals);
}
BENCHMARK(BM_OperatorKeyOnLongOperands);

// "=" after π "x^y" π: the power asks whether the base is at least zero and the exponent whole.
void BM_PowerOnLongOperands(benchmark::State& bench) {
  PressOnCopies(bench, AfterKeys({PiKey{}, Operator::kPower, PiKey{}}), Operator::kEquals);
}
BENCHMARK(BM_PowerOnLongOperands);

// "=" after π "=": π is both the first operand, which "=" does not read, and the second.
void BM_EqualsWithLongOperand(benchmark::State& bench) {
  PressOnCopies(bench, AfterKeys({PiKey{}, Operator::kEquals, PiKey{}}), Operator::kEquals);
}
BENCHMARK(BM_EqualsWithLongOperand);

}  // namespace
}  // namespace zirkulon

BENCHMARK_MAIN();
