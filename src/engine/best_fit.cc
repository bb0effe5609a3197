#include "engine/best_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/best_fit_grid.h"
#include "engine/grid_best_fit.h"

namespace pw {
namespace {

constexpr double kTinySize = 0.001;

// Plain double arithmetic, for a combination with a value that is not
// finite: it leaves nothing the odometer could keep.
double PlainWaste(double Capacity, double SawKerf, const BestFitItems& items,
                  const std::array<std::int16_t, kBestFitItems + 1>& counts) {
  double sum = 0;
  int k = 0;
  for (int i = 1; i <= kBestFitItems; ++i) {
    if (counts[i] == 0) continue;
    sum += items.ItemSize[i] * counts[i];
    k += counts[i];
  }
  return (Capacity - sum) - SawKerf * (k - 1);
}

}  // namespace

namespace {

// The waste on the grid of T; false when a value does not come out whole on
// it (the wide grid drops those digits and never fails).
template <class T>
bool GridWaste(int largest_exponent, double Capacity, double SawKerf, const BestFitItems& items,
               const std::array<std::int16_t, kBestFitItems + 1>& counts, double& waste) {
  const BestFitGrid<T> grid(largest_exponent);
  bool exact = true;
  const T kerf = grid.Units(SawKerf, exact);
  T rest = grid.Units(Capacity, exact) + kerf;
  for (int i = 1; i <= kBestFitItems; ++i) {
    if (counts[i] == 0) continue;
    T used;
    // Only a combination far beyond the capacity overflows.
    if (__builtin_mul_overflow(grid.Units(items.ItemSize[i], exact) + kerf, T{counts[i]}, &used) ||
        __builtin_sub_overflow(rest, used, &rest)) {
      waste = -HUGE_VAL;
      return true;
    }
  }
  waste = grid.ToDouble(rest);
  return exact;
}

}  // namespace

double CombinationWaste(double Capacity, double SawKerf, const BestFitItems& items,
                        const std::array<std::int16_t, kBestFitItems + 1>& counts) {
  bool finite = std::isfinite(Capacity) && std::isfinite(SawKerf);
  for (int i = 1; i <= kBestFitItems; ++i)
    finite &= counts[i] == 0 || std::isfinite(items.ItemSize[i]);
  if (!finite) return PlainWaste(Capacity, SawKerf, items, counts);
  // Whole on the 64-bit grid, the waste is the same as on the wide one.
  const int largest = LargestExponent(Capacity, SawKerf, items);
  double waste;
  if (!GridWaste<std::int64_t>(largest, Capacity, SawKerf, items, counts, waste))
    GridWaste<WideGridInt>(largest, Capacity, SawKerf, items, counts, waste);
  return waste;
}

namespace {

// Caps each bound at what the capacity can hold and tells whether any item
// fits at all.
bool CapBounds(double Capacity, BestFitItems& items) {
  bool any = false;
  for (int i = 1; i <= kBestFitItems; ++i) {
    const double size = items.ItemSize[i];
    // Without a bound there is nothing to cap, unless the capacity is
    // negative and the cap makes the bound negative too.
    if (items.ItemMax[i] <= 0 && !(Capacity < 0)) continue;
    // The whole part of the quotient, brought into the range of a bound,
    // caps it just as the quotient itself would; a quotient that is not a
    // number becomes the top, which caps nothing. Chosen without a branch:
    // whether the bound is capped is a coin toss.
    const double quotient = size > kTinySize ? Capacity / size : 0.0;
    const int cap = static_cast<int>(std::max(-32768.0, std::min(32767.0, quotient)));
    items.ItemMax[i] = static_cast<std::int16_t>(std::min<int>(items.ItemMax[i], cap));
    if (items.ItemMax[i] > 0 && size < Capacity) any = true;
  }
  return any;
}

}  // namespace

void BestFit(double Capacity, double SawKerf, BestFitItems& items, double LeastWaste) {
  items.AnyItemFits = CapBounds(Capacity, items);
  if (!items.AnyItemFits) return;
  const double kerf = std::max(0.0, SawKerf);
  // An infinite capacity, kerf or item 1 is in every combination and leaves
  // nothing that could be kept.
  const bool finite =
      std::isfinite(Capacity) && std::isfinite(kerf) && std::isfinite(items.ItemSize[1]);
  const double best = finite ? GridBestFit(Capacity, kerf, LeastWaste, items) : kNoFitYet;
  items.Leftover = std::max(0.0, best - kerf);
}

}  // namespace pw
