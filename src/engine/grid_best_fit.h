#pragma once

#include "engine/best_fit.h"

namespace pw {

// The common best-fit call, answered quickly: item 12 without a bound (so
// the innermost run of the odometer is a single visit) and every value on a
// grid that 64-bit integers hold exactly. Sets ItemCount and the waste of
// the chosen combination (100000 when none leaves anything) exactly as the
// odometer does, within the same visit budget; false, touching nothing, when
// the call is not of that kind. ItemMax must already be capped.
bool GridBestFit(double Capacity, double SawKerf, BestFitItems& items, double& waste);

}  // namespace pw
