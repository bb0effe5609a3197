#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout_output.h"
#include "printing/svg_pattern_recorder.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// Writes one drawing per pattern (PatternFileName) and index.html into
// `folder`, made when missing. Every file is written whole before the first
// replaces its old one, so a failure leaves the drawings of the run before.
// Returns 0 or the DOS error code, with the file that failed in `failed`.
// The job's piece details, when given, are drawn and their banding added up.
int WriteLayoutDrawings(std::string_view folder, const std::vector<DrawnPattern>& patterns,
                        const RunSummary& summary, const JobData& job, std::string_view job_name,
                        bool fractional, std::string& failed,
                        const PieceDetails* details = nullptr);

}  // namespace pw
