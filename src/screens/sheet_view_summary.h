#pragma once

#include <string>
#include <vector>

#include "engine/layout_output.h"
#include "records/piece_details.h"
#include "records/records.h"
#include "screens/sheet_view_book.h"

namespace pw {

// The summary view's lines: the printed summary page's own lines (so the
// figures are those of the page), empty lines run together, and the pieces
// not placed listed with their numbers and descriptions.
std::vector<std::string> SummaryViewLines(const RunSummary& summary, const JobData& job,
                                          bool fractional);

// Adds the banding of the book's sheets to its summary, band by band (the
// edges and their length); nothing for a job without bands.
void AddBandingToSummary(SheetViewBook& book, const JobData& job, const PieceDetails& details,
                         bool fractional);

}  // namespace pw
