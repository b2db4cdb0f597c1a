// The exact decimal operations and the number conversions, with typical and worst-case operands.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "calculator/decimal_text.h"
#include "calculator/number_conversions.h"
#include "calculator/scaled_decimal.h"

namespace zirkulon {
namespace {

ScaledDecimal Decimal(std::string_view text) {
  return ParseDecimal(text, ',').value();
}

// Typical: short numbers as typed. Worst: full 96-bit magnitudes at mixed scales, so that the
// exact result needs the wide arithmetic and a rounding step.
struct OperandPair {
  const char* name;
  std::string_view a;
  std::string_view b;
};

const OperandPair kPairs[] = {
    {"typical", "1234,5", "67,25"},
    {"worst", "7922816251426,4337593543950335", "0,3333333333333333333333333333"},
};

template <Outcome<ScaledDecimal> (*Operation)(const ScaledDecimal&, const ScaledDecimal&)>
void BM_Operation(benchmark::State& state) {
  const OperandPair& pair = kPairs[state.range(0)];
  const ScaledDecimal a = Decimal(pair.a);
  const ScaledDecimal b = Decimal(pair.b);
  state.SetLabel(pair.name);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Operation(a, b));
  }
}
BENCHMARK(BM_Operation<Add>)->Name("Add")->DenseRange(0, 1);
BENCHMARK(BM_Operation<Subtract>)->Name("Subtract")->DenseRange(0, 1);
BENCHMARK(BM_Operation<Multiply>)->Name("Multiply")->DenseRange(0, 1);
BENCHMARK(BM_Operation<Divide>)->Name("Divide")->DenseRange(0, 1);

// A π-like text: "3," and digits, 50,002 characters in all unless told otherwise.
std::string LongDigitText(std::size_t length = 50'002) {
  std::string text = "3,14159265358979323846264338327950288";
  for (unsigned i = 0; text.size() < length; ++i) {
    text.push_back(static_cast<char>('0' + (i * 7 + i / 10) % 10));
  }
  return text;
}

// Its length varies to show that reading takes time linear in the text's length.
void BM_ParseLongText(benchmark::State& state) {
  const std::string text = LongDigitText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseDecimal(text, ','));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLongText)->Arg(5'002)->Arg(50'002)->Arg(500'002)->Complexity(benchmark::oN);

// Zeros before the first digit and an exponent far beyond any integer type.
void BM_ParseZerosAndHugeExponent(benchmark::State& state) {
  const std::string text = "0," + std::string(100'000, '0') + "1E99999999999999999999";
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseDecimal(text, ','));
  }
}
BENCHMARK(BM_ParseZerosAndHugeExponent);

// A held text as long as π's: the first operand after π and an operator key.
void BM_ReadNumberLongText(benchmark::State& state) {
  const NumberValue text = LongDigitText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadNumber(text, ','));
  }
}
BENCHMARK(BM_ReadNumberLongText);

void BM_ParseShortText(benchmark::State& state) {
  const std::string text = "-1234,5678";
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseDecimal(text, ','));
  }
}
BENCHMARK(BM_ParseShortText);

void BM_FormatDecimal(benchmark::State& state) {
  const ScaledDecimal value =
      Decimal(state.range(0) == 0 ? "-1234,5" : "7,9228162514264337593543950335");
  state.SetLabel(state.range(0) == 0 ? "typical" : "worst");
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatDecimal(value, ','));
  }
}
BENCHMARK(BM_FormatDecimal)->DenseRange(0, 1);

void BM_ToTextDouble(benchmark::State& state) {
  const NumberValue value = state.range(0) == 0 ? 1024.0 : 1.2676506002282294e+30;
  state.SetLabel(state.range(0) == 0 ? "typical" : "exponent");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToText(value, ','));
  }
}
BENCHMARK(BM_ToTextDouble)->DenseRange(0, 1);

void BM_ToDecimalDouble(benchmark::State& state) {
  const Number value = 1.0 / 3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToDecimal(value));
  }
}
BENCHMARK(BM_ToDecimalDouble);

}  // namespace
}  // namespace zirkulon

BENCHMARK_MAIN();
