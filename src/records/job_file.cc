/*
 * Moves a job's three records between memory and one fixed-size file. Both ways of saving share
 * JobFileBytes, so the job file has the same layout with or without labels. The file carries no
 * markers, so its length is the only check made on reading.
 */
#include "records/job_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/file_system.h"

namespace pw {

int ReadJobFile(std::string_view name, CustomerInfo& customer, JobData& job, MessageSet& messages) {
  std::vector<std::uint8_t> bytes;
  // One byte more than a record tells a longer file, which is not a job file.
  if (const int code = ReadFileBytes(name, bytes, kJobFileRecordSize + 1)) return code;
  // Tested before the first copy, so a short, empty or overlong file leaves all three records
  // untouched.
  if (bytes.size() != kJobFileRecordSize) return kDosReadError;

  // The order customer, job, messages must match JobFileBytes; a swap would load bytes into the
  // wrong record without an error.
  auto from = bytes.begin();
  std::copy_n(from, CustomerInfo::kSize, customer.Bytes().begin());
  from += CustomerInfo::kSize;
  std::copy_n(from, JobData::kSize, job.Bytes().begin());
  from += JobData::kSize;
  std::copy_n(from, MessageSet::kSize, messages.Bytes().begin());
  return 0;
}

namespace {

std::vector<std::uint8_t> JobFileBytes(const CustomerInfo& customer, const JobData& job,
                                       const MessageSet& messages) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kJobFileRecordSize);
  bytes.insert(bytes.end(), customer.Bytes().begin(), customer.Bytes().end());
  bytes.insert(bytes.end(), job.Bytes().begin(), job.Bytes().end());
  bytes.insert(bytes.end(), messages.Bytes().begin(), messages.Bytes().end());
  return bytes;
}

}  // namespace

int WriteJobFile(std::string_view name, const CustomerInfo& customer, const JobData& job,
                 const MessageSet& messages) {
  return SafeWriteFile(name, JobFileBytes(customer, job, messages));
}

// Job and labels go out through a single call, because two separate writes could leave a new job
// beside old labels.
int WriteJobFileWithLabels(std::string_view name, std::string_view labels_name,
                           std::string_view placements, const CustomerInfo& customer,
                           const JobData& job, const MessageSet& messages) {
  return SafeWriteWithCompanion(name, JobFileBytes(customer, job, messages), labels_name,
                                placements, PlacementRecord::kSize);
}

}  // namespace pw
