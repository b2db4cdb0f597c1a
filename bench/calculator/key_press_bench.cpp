// One whole key press, as the window runs it: a key of the keypad on a display text.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "calculator/calculator_keys.h"
#include "pidigits/keypad.h"

namespace zirkulon {
namespace {

constexpr KeyContext kContext{',', "3.14159"};
constexpr CalculatorKey kSeven{KeyKind::kDigit, 7};
constexpr CalculatorKey kTimes{KeyKind::kOperator, 1};
constexpr CalculatorKey kEquals{KeyKind::kOperator, 4};

// A display holding π to 50,000 characters (digits stand in for the real ones here).
std::string LongDisplay() {
  std::string text = "3,";
  for (int i = 0; text.size() < 50000; ++i) text += static_cast<char>('0' + (i * 7 + 3) % 10);
  return text;
}

// The state and display after the given keys from the start.
struct Prepared {
  CalculatorState state;
  std::string display;
};
Prepared AfterKeys(std::initializer_list<CalculatorKey> keys) {
  Prepared prepared;
  StartCalculator(prepared.state, prepared.display, kContext.sep);
  for (CalculatorKey key : keys) {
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
  Prepared calc{{}, LongDisplay()};
  calc.state.zustand = "NUMS";
  calc.state.komma = true;
  for (auto _ : bench) {
    calc.display = PressKey(calc.state, std::move(calc.display), kSeven, kContext).display;
    calc.display.pop_back();
    benchmark::DoNotOptimize(calc.display.data());
  }
}
BENCHMARK(BM_DigitKeyOnLongDisplay);

// "X" with a pending product, 12345,6 X 987: converts both operands, multiplies and writes the
// result back. Each press starts from a copy of the prepared state, which costs a few short
// strings; pausing the timer for each press would cost far more than the press itself.
void BM_OperatorKeyEvaluating(benchmark::State& bench) {
  const Prepared prepared = AfterKeys({{KeyKind::kDigit, 1},
                                       {KeyKind::kDigit, 2},
                                       {KeyKind::kDigit, 3},
                                       {KeyKind::kDigit, 4},
                                       {KeyKind::kDigit, 5},
                                       {KeyKind::kDecimal},
                                       {KeyKind::kDigit, 6},
                                       kTimes,
                                       {KeyKind::kDigit, 9},
                                       {KeyKind::kDigit, 8},
                                       {KeyKind::kDigit, 7}});
  for (auto _ : bench) {
    Prepared calc = prepared;
    benchmark::DoNotOptimize(PressKey(calc.state, std::move(calc.display), kTimes, kContext));
  }
}
BENCHMARK(BM_OperatorKeyEvaluating);

// The copy of the prepared state alone, to subtract from the figure above.
void BM_CopyOfPreparedState(benchmark::State& bench) {
  const Prepared prepared = AfterKeys({{KeyKind::kDigit, 1}, kTimes, {KeyKind::kDigit, 9}});
  for (auto _ : bench) {
    Prepared calc = prepared;
    benchmark::DoNotOptimize(calc);
  }
}
BENCHMARK(BM_CopyOfPreparedState);

// "=" after π "X" π: both operands are 50,000-character texts.
void BM_OperatorKeyOnLongOperands(benchmark::State& bench) {
  const std::string pi = LongDisplay();
  Prepared prepared{{}, pi};
  prepared.state.zustand = "NUMS";
  prepared.state.komma = true;
  prepared.display =
      PressKey(prepared.state, std::move(prepared.display), kTimes, kContext).display;
  prepared.display = pi;
  prepared.state.zustand = "NUMS";
  for (auto _ : bench) {
    Prepared calc = prepared;
    benchmark::DoNotOptimize(PressKey(calc.state, std::move(calc.display), kEquals, kContext));
  }
}
BENCHMARK(BM_OperatorKeyOnLongOperands);

}  // namespace
}  // namespace zirkulon

BENCHMARK_MAIN();
