#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/piece_details.h"

namespace pw {

// The piece details of a job live beside its job data file, in NAME.dtl
// (the job file's name with ".dtl" in place of its extension), so that
// NAME.usr stays the record it always was. A job without details has no
// such file.
//
// The file: the signature "PWDTL" 0x1A, a version (int16, 1), the 2400
// bytes of PieceDetails, and the CRC-32 (IEEE 802.3) of all that before it,
// little-endian; 2412 bytes in all.
inline constexpr std::size_t kDetailsFileSize = 8 + PieceDetails::kSize + 4;

std::string DetailsFileName(std::string_view job_file_name);

std::vector<std::uint8_t> DetailsFileBytes(const PieceDetails& details);
// False, leaving `details` alone, for anything but a whole, undamaged
// file of this version.
bool DetailsFromFileBytes(const std::vector<std::uint8_t>& bytes, PieceDetails& details);

// What reading a job's details gave.
enum class DetailsOutcome {
  kNoFile,  // none beside the job: no details
  kRead,
  kDamaged,     // not a details file of this version, or damaged
  kUnreadable,  // the file could not be read (`code`)
};
struct DetailsLoad {
  DetailsOutcome outcome = DetailsOutcome::kNoFile;
  int code = 0;      // the DOS error code when unreadable
  std::string file;  // the companion's name
};

// Reads the details beside `job_file_name`; unless they are read, the job
// has none and `details` is cleared.
DetailsLoad LoadJobDetails(std::string_view job_file_name, PieceDetails& details);

// Writes the details beside `job_file_name`, safely, or for a job without
// details removes a companion left from before, so that it is never read
// with another job. Returns 0 or the DOS error code.
int SaveJobDetails(std::string_view job_file_name, const PieceDetails& details);

// Removes the companion of `job_file_name` when there is one. 0 or the DOS code.
int EraseJobDetails(std::string_view job_file_name);

}  // namespace pw
