#pragma once

#include <array>

#include "engine/best_fit.h"
#include "engine/height_groups.h"

namespace pw {

// Chooses which groups to stack into Capacity, each group's first member's
// height standing for its strip; sets GroupInUse and fit.AnyItemFits. fit
// carries Leftover from call to call, as it is kept when nothing fits.
void SelectGroups(const GroupTable& Groups, double Capacity, double SawKerf, BestFitItems& fit,
                  std::array<bool, kGroups + 1>& GroupInUse);

// Chooses how many copies of each member of group g to line up along
// Capacity, leaving at least LeastWaste of it: the part that lies past the
// sheet's edge (BestFit). Sets fit.ItemCount[1..8] and fit.Leftover.
void FillStrip(const GroupTable& Groups, int g, double Capacity, double SawKerf, BestFitItems& fit,
               double LeastWaste);

}  // namespace pw
