#pragma once

#include <cstddef>
#include <string_view>

#include "records/records.h"

namespace pw {

// The job data file NAME.usr: CustomerInfo, JobData and MessageSet back to
// back, no header.
inline constexpr std::size_t kJobFileRecordSize =
    CustomerInfo::kSize + JobData::kSize + MessageSet::kSize;

// Reads the file's one record; a file of any other size is not a job file
// and is a read error (100). The records change only on success.
// Returns 0 or the DOS error code.
int ReadJobFile(std::string_view name, CustomerInfo& customer, JobData& job, MessageSet& messages);

// Saves the three records as the file's one record, replacing an existing
// file only once the new one is safely on disk. Returns 0 or the DOS code.
int WriteJobFile(std::string_view name, const CustomerInfo& customer, const JobData& job,
                 const MessageSet& messages);

// Saves the job as above together with its label file `labels_name`: a
// copy of the placement file `placements`, or, when that is empty, no label
// file at all (one left from an earlier save holds another layout). Either
// both are saved or, after a failure, both are as they were.
int WriteJobFileWithLabels(std::string_view name, std::string_view labels_name,
                           std::string_view placements, const CustomerInfo& customer,
                           const JobData& job, const MessageSet& messages);

}  // namespace pw
