// BestFit against the literal odometer on strip fills of eight members.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/best_fit.h"
#include "engine/literal_best_fit.h"

namespace {

constexpr double kCapacity = 96.096;
constexpr double kKerf = 0.125;

// Eight members of a group: lengths from 5 to 40, quantities up to max_qty.
std::vector<pw::BestFitItems> StripFills(int max_qty) {
  std::mt19937 rng(2024 + max_qty);
  std::uniform_real_distribution<double> length(5, 40);
  std::uniform_int_distribution<int> qty(1, max_qty);
  std::vector<pw::BestFitItems> fills(64);
  for (auto& f : fills)
    for (int m = 1; m <= 8; ++m) {
      f.ItemSize[m] = length(rng);
      f.ItemMax[m] = static_cast<std::int16_t>(qty(rng));
    }
  return fills;
}

template <void (*Fit)(double, double, pw::BestFitItems&, double)>
void Fill(benchmark::State& state) {
  const auto fills = StripFills(static_cast<int>(state.range(0)));
  std::size_t n = 0;
  for (auto _ : state) {
    pw::BestFitItems items = fills[n++ % fills.size()];
    Fit(kCapacity, kKerf, items, 0);
    benchmark::DoNotOptimize(items);
  }
}

void Fast(benchmark::State& state) { Fill<&pw::BestFit>(state); }
void Literal(benchmark::State& state) { Fill<&pw::LiteralBestFit>(state); }

// Each warms up first, so that none is timed while the core is still
// coming up to speed.
BENCHMARK(Fast)->Arg(4)->Arg(30)->MinWarmUpTime(0.2);
BENCHMARK(Literal)->Arg(4)->Arg(30)->MinWarmUpTime(0.2);

}  // namespace

BENCHMARK_MAIN();
