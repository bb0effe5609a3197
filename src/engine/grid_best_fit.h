#pragma once

#include "engine/best_fit.h"

namespace pw {

// The odometer's choice, worked out exactly on the call's integer grid (64
// bits when every value comes out whole on it, else 128), among the
// combinations that leave at least LeastWaste. Sets ItemCount and returns
// the waste of the chosen combination; 100000, with ItemCount untouched,
// when none leaves enough. ItemMax must already be capped, the capacity,
// the kerf (>= 0) and item 1 finite.
double GridBestFit(double Capacity, double SawKerf, double LeastWaste, BestFitItems& items);

}  // namespace pw
