/*
 * Both functions turn a group table into the item arrays of one BestFit call: SelectGroups offers
 * one item per group by height, FillStrip one per member of a single group by length.
 */
#include "engine/strip_selection.h"

namespace pw {
namespace {

// Leaves Leftover untouched, so the previous call's value survives.
void ClearItems(BestFitItems& fit) {
  fit.ItemSize.fill(0);
  fit.ItemMax.fill(0);
  fit.ItemCount.fill(0);
}

}  // namespace

void SelectGroups(const GroupTable& Groups, double Capacity, double SawKerf, BestFitItems& fit,
                  std::array<bool, kGroups + 1>& GroupInUse) {
  ClearItems(fit);
  GroupInUse.fill(false);
  std::array<bool, kGroups + 1> candidate{};
  for (int g = 1; g <= kGroups; ++g) {
    const PieceEntry& first = Groups[g].Member[1];
    // Strict: a height of 50 is no candidate for a Capacity of 50.
    if (first.Height < Capacity && first.Qty > 0) {
      candidate[g] = true;
      fit.ItemSize[g] = first.Height;
      fit.ItemMax[g] = 1;
    }
  }
  BestFit(Capacity, SawKerf, fit);
  for (int g = 1; g <= kGroups; ++g) GroupInUse[g] = fit.ItemCount[g] == 1 && candidate[g];
}

void FillStrip(const GroupTable& Groups, int g, double Capacity, double SawKerf, BestFitItems& fit,
               double LeastWaste) {
  ClearItems(fit);
  for (int m = 1; m <= kMembers; ++m) {
    // Item m stays member m, so ItemCount[m] counts that member's copies.
    fit.ItemSize[m] = Groups[g].Member[m].Length;
    fit.ItemMax[m] = Groups[g].Member[m].Qty;
  }
  BestFit(Capacity, SawKerf, fit, LeastWaste);
}

}  // namespace pw
