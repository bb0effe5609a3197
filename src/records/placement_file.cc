/*
 * Writes placement records through one output file that Close() commits, and reads them back by
 * position, record n starting (n - 1) * kSize bytes in.
 */
#include "records/placement_file.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace pw {

// A placement file that is a device (/dev/null) or a pipe is a stream.
int PlacementFileWriter::Create(std::string_view name) {
  return file_.Create(name, NonFileTarget::kWrittenThrough);
}

int PlacementFileWriter::Append(const PlacementRecord& record) {
  return file_.Write(record.Bytes());
}

int PlacementFileWriter::Close() { return file_.Commit(); }

int CountPlacementRecords(std::string_view name, int* error) {
  std::uint64_t size = 0;
  const int code = FileSizeOf(name, size);
  if (error != nullptr) *error = code;
  if (code != 0) return 0;
  // Capped while still 64 bits wide, so a huge file cannot become a negative count in the cast.
  return static_cast<int>(std::min<std::uint64_t>(size / PlacementRecord::kSize, INT_MAX));
}

int ReadPlacementRecord(std::string_view name, int n, PlacementRecord& record) {
  // Refused before the unsigned arithmetic below, where n = 0 would wrap to an enormous offset.
  if (n < 1) return kDosReadError;
  PlacementRecord read;
  const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * PlacementRecord::kSize;
  if (const int code = ReadFileRange(name, offset, read.Bytes())) return code;
  record = read;
  return 0;
}

}  // namespace pw
