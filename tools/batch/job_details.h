#pragma once

#include <string>
#include <string_view>

#include "records/piece_details.h"

namespace pw::batch {

// Reads the piece details beside `job_file` (JOB.dtl) for `command`: none
// when there is no such file; a damaged one is said on standard error and
// left out, the job going on without details. False, said, when the file
// is there but cannot be read.
bool LoadBatchDetails(const std::string& job_file, PieceDetails& details, std::string_view command);

// Writes the details beside `job_file` (removing an old JOB.dtl for a job
// without details); false, said, when that fails.
bool SaveBatchDetails(const std::string& job_file, const PieceDetails& details, std::string_view command);

}  // namespace pw::batch
