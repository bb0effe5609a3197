#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout_output.h"
#include "printing/svg_pattern_recorder.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// The page that shows a run's drawings in a browser: the job's name, a table
// of the patterns (sheets, stock size, share used, link to the drawing), the
// summary page's figures as the report prints them, then every drawing, one
// to a printed page (A4 or Letter). With piece details that band edges, an
// "Edge banding" table after the summary gives each band's edges and
// length. `job_name` is PC code page text.
std::string LayoutIndexHtml(const std::vector<DrawnPattern>& patterns, const RunSummary& summary,
                            const JobData& job, std::string_view job_name, bool fractional,
                            const PieceDetails* details = nullptr);

}  // namespace pw
