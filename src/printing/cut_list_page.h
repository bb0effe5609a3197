#pragma once

#include "engine/cut_sequence.h"
#include "printing/line_writer.h"

namespace pw {

// The page after a sheet page when the cut sequence is printed: its
// heading (the sheet number as on the sheet page, the further sheets cut
// alike), the cut list and the sheet's totals. The page end is the run's.
void PrintCutListPage(LineWriter& out, int sheet_no, int extra_sheets, const CutSequence& cuts,
                      bool fractional);

// "Cut totals for the job: 42 cuts, cut length 1837.50, 3 stages", and how
// many sheets have no cut list when some have none.
std::string JobCutTotalsLine(const JobCutTotals& job, bool fractional);

}  // namespace pw
