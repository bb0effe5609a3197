#pragma once

#include <span>
#include <string>

#include "engine/layout_output.h"
#include "printing/line_writer.h"
#include "records/records.h"

namespace pw {

// The page that closes a printed layout run: sheets used, the share of the
// material covered, the pieces left unplaced and the material cost, then
// `closing_lines` (none unless a setting asks for more) before its page end.
void PrintSummaryPage(LineWriter& out, const RunSummary& summary, const JobData& job,
                      bool one_layout_per_page, bool fractional,
                      std::span<const std::string> closing_lines = {});

}  // namespace pw
