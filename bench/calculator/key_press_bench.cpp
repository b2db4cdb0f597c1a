// One whole key press, as the window runs it: a digit or operator key on a display text.
#include <benchmark/benchmark.h>

#include <string>

#include "calculator/calculator_keys.h"
#include "calculator/operator_keys.h"

namespace zirkulon {
namespace {

// A display holding π to 50,000 characters (digits stand in for the real ones here).
std::string LongDisplay() {
  std::string text = "3,";
  for (int i = 0; text.size() < 50000; ++i) text += static_cast<char>('0' + (i * 7 + 3) % 10);
  return text;
}

void BM_DigitKeyOnShortNumber(benchmark::State& bench) {
  CalculatorState state;
  std::string display;
  StartCalculator(state, display, ',');
  for (auto _ : bench) {
    if (display.size() > 20) StartCalculator(state, display, ',');
    PressDigit(state, display, 7, ',');
    benchmark::DoNotOptimize(display.data());
  }
}
BENCHMARK(BM_DigitKeyOnShortNumber);

void BM_DigitKeyOnLongDisplay(benchmark::State& bench) {
  CalculatorState state;
  std::string display = LongDisplay();
  state.zustand = "NUMS";
  state.komma = true;
  for (auto _ : bench) {
    PressDigit(state, display, 7, ',');
    display.pop_back();
    benchmark::DoNotOptimize(display.data());
  }
}
BENCHMARK(BM_DigitKeyOnLongDisplay);

// "X" with a pending product: converts both operands, multiplies and writes the result back.
void BM_OperatorKeyEvaluating(benchmark::State& bench) {
  for (auto _ : bench) {
    bench.PauseTiming();
    CalculatorState state;
    std::string display;
    StartCalculator(state, display, ',');
    for (int digit : {1, 2, 3, 4, 5}) PressDigit(state, display, digit, ',');
    PressDecimal(state, display, ',');
    PressDigit(state, display, 6, ',');
    PressOperator(state, display, 1, ',');
    for (int digit : {9, 8, 7}) PressDigit(state, display, digit, ',');
    bench.ResumeTiming();
    benchmark::DoNotOptimize(PressOperator(state, display, 1, ','));
  }
}
BENCHMARK(BM_OperatorKeyEvaluating);

// "=" after π "X" π: both operands are 50,000-character texts.
void BM_OperatorKeyOnLongOperands(benchmark::State& bench) {
  const std::string pi = LongDisplay();
  for (auto _ : bench) {
    bench.PauseTiming();
    CalculatorState state;
    std::string display = pi;
    state.zustand = "NUMS";
    state.komma = true;
    PressOperator(state, display, 1, ',');
    display = pi;
    state.zustand = "NUMS";
    bench.ResumeTiming();
    benchmark::DoNotOptimize(PressOperator(state, display, 4, ','));
  }
}
BENCHMARK(BM_OperatorKeyOnLongOperands);

}  // namespace
}  // namespace zirkulon

BENCHMARK_MAIN();
