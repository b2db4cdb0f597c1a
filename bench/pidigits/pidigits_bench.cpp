#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pidigits/digit_search.h"
#include "pidigits/digit_text.h"
#include "tools/built_digit_text.h"

namespace zirkulon {
namespace {

std::string_view Places() {
  return std::string_view(BuiltDigitText()).substr(2);
}

// The first sequence of the given length, counting up from all zeros, that is not in the text.
// Short ones let Horspool skip least.
std::string FirstAbsent(std::size_t length) {
  for (std::uint64_t n = 0;; ++n) {
    std::string typed = std::to_string(n);
    typed.insert(0, length - typed.size(), '0');
    if (Places().find(typed) == std::string_view::npos) return typed;
  }
}

// Matches at place 1 for 999 digits, then fails; nowhere else.
std::string FirstThousandChanged() {
  std::string typed(Places().substr(0, 1000));
  typed.back() = static_cast<char>('0' + (typed.back() - '0' + 1) % 10);
  return typed;
}

// Many near-starts at every "1", no match.
std::string RepeatedPrefix() {
  return std::string(200, '1') + "2";
}

// Sequences that make a search read the whole text.
struct Pattern {
  const char* name;
  std::string (*make)();
};
const Pattern kPatterns[] = {
    {"absent_4", [] { return FirstAbsent(4); }},  {"absent_6", [] { return FirstAbsent(6); }},
    {"absent_8", [] { return FirstAbsent(8); }},  {"absent_20", [] { return FirstAbsent(20); }},
    {"first_1000_changed", FirstThousandChanged}, {"repeated_prefix", RepeatedPrefix},
};
constexpr int kPatternCount = static_cast<int>(std::size(kPatterns));

std::string PatternFor(benchmark::State& state) {
  const Pattern& pattern = kPatterns[state.range(0)];
  state.SetLabel(pattern.name);
  return pattern.make();
}

void BM_SearchDigits(benchmark::State& state) {
  const std::string typed = PatternFor(state);
  if (Places().find(typed) != std::string_view::npos) {
    state.SkipWithError("the sequence occurs, so the search would stop early");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchDigits(typed, BuiltDigitText(), ','));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Places().size()));
}
BENCHMARK(BM_SearchDigits)->DenseRange(0, kPatternCount - 1);

// The ways to find the sequence, without the numeric check and the sentence.
void BM_FindStringView(benchmark::State& state) {
  const std::string typed = PatternFor(state);
  const std::string_view places = Places();
  for (auto _ : state) {
    benchmark::DoNotOptimize(places.find(typed));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(places.size()));
}
BENCHMARK(BM_FindStringView)->DenseRange(0, kPatternCount - 1);

void BM_FindMemmem(benchmark::State& state) {
  const std::string typed = PatternFor(state);
  const std::string_view places = Places();
  for (auto _ : state) {
    benchmark::DoNotOptimize(memmem(places.data(), places.size(), typed.data(), typed.size()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(places.size()));
}
BENCHMARK(BM_FindMemmem)->DenseRange(0, kPatternCount - 1);

void BM_FindHorspool(benchmark::State& state) {
  const std::string typed = PatternFor(state);
  const std::string_view places = Places();
  for (auto _ : state) {
    const std::boyer_moore_horspool_searcher searcher(typed.begin(), typed.end());
    benchmark::DoNotOptimize(std::search(places.begin(), places.end(), searcher));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(places.size()));
}
BENCHMARK(BM_FindHorspool)->DenseRange(0, kPatternCount - 1);

// The floor: one pass over the text for a byte that is not in it.
void BM_MemchrScan(benchmark::State& state) {
  const std::string_view places = Places();
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::memchr(places.data(), 'x', places.size()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(places.size()));
}
BENCHMARK(BM_MemchrScan);

void BM_LoadDigitText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadDigitText(BuiltProgramFolder()));
  }
}
BENCHMARK(BM_LoadDigitText);

}  // namespace
}  // namespace zirkulon
