#pragma once

#include "engine/best_fit.h"

namespace pw {

// The best-fit odometer exactly as the layout rules state it, every
// combination visited, no budget: the reference the fast BestFit must match.
// Each combination's waste is worked out by CombinationWaste, as in BestFit;
// one that leaves less than LeastWaste is visited but never kept.
void LiteralBestFit(double Capacity, double SawKerf, BestFitItems& items, double LeastWaste = 0);

}  // namespace pw
