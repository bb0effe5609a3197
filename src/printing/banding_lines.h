#pragma once

#include <string>
#include <vector>

#include "records/banding_totals.h"

namespace pw {

// The banding of a run as lines under a summary: an empty line, "  Edge
// banding", then band, edges and length in columns, in the job's unit;
// nothing for no bands.
std::vector<std::string> BandingLines(const std::vector<BandTotal>& totals, bool fractional);

}  // namespace pw
