#pragma once

#include <string>
#include <vector>

#include "engine/layout_output.h"
#include "records/records.h"

namespace pw {

// The summary view's lines: the printed summary page's own lines (so the
// figures are those of the page), empty lines run together, and the pieces
// not placed listed with their numbers and descriptions.
std::vector<std::string> SummaryViewLines(const RunSummary& summary, const JobData& job,
                                          bool fractional);

}  // namespace pw
