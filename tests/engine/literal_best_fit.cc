/*
 * Finds the item counts that waste least of Capacity by stepping through combinations, the last
 * item fastest. Limits are first cut to what fits; if no item fits, it returns before setting
 * ItemCount or Leftover, so callers must look at AnyItemFits first.
 */
#include "engine/literal_best_fit.h"

#include <cmath>

namespace pw {

void LiteralBestFit(double Capacity, double SawKerf, BestFitItems& items, double LeastWaste) {
  constexpr int kItems = kBestFitItems;
  for (int i = 1; i <= kItems; ++i) {
    const double n = items.ItemSize[i] > 0.001 ? std::trunc(Capacity / items.ItemSize[i]) : 0.0;
    if (items.ItemMax[i] > n) items.ItemMax[i] = static_cast<std::int16_t>(n < -32768 ? -32768 : n);
  }
  items.AnyItemFits = false;
  for (int i = 1; i <= kItems; ++i)
    if (items.ItemMax[i] > 0 && items.ItemSize[i] < Capacity) items.AnyItemFits = true;
  if (!items.AnyItemFits) return;

  double best = 100000;
  bool done = false;
  std::array<std::int16_t, kItems + 1> c{};
  c[1] = 1;
  for (;;) {
    const double waste = CombinationWaste(Capacity, SawKerf, items, c);
    if (waste < best && waste >= 0 && waste >= LeastWaste) {
      best = waste;
      items.ItemCount = c;
      if (best < 0.5) done = true;
    }
    // A waste under 0.5 does not end the search at once: the last count still rises while waste
    // stays above 0, and only the step to an earlier item is barred.
    if (waste > 0 && c[kItems] + 1 <= items.ItemMax[kItems]) {
      ++c[kItems];
      continue;
    }
    int j = kItems - 1;
    while (j >= 1 && !(!done && c[j] + 1 <= items.ItemMax[j])) --j;
    if (j < 1) break;
    ++c[j];
    for (int f = j + 1; f <= kItems; ++f) c[f] = 0;
  }
  items.Leftover = best - SawKerf;
  if (items.Leftover < 0) items.Leftover = 0;
}

}  // namespace pw
