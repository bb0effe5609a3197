/*
 * Turns a job's piece details into a checked file image and back, and keeps that image in a
 * companion file named after the job. Saving builds the whole image in memory before writing;
 * loading checks size, signature, version and checksum before any detail is taken over. Details
 * that are all zero are stored as no file at all.
 */
#include "records/details_file.h"

#include <algorithm>
#include <array>

#include "platform/file_system.h"

namespace pw {
namespace {

constexpr std::array<std::uint8_t, 6> kSignature{'P', 'W', 'D', 'T', 'L', 0x1A};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderSize = 8;

// CRC-32 as IEEE 802.3 (and zip) define it: reflected polynomial
// 0xEDB88320, all ones in and out.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t n = 0; n < size; ++n) {
    crc ^= data[n];
    // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only for a set bit.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int b = 0; b < bytes; ++b) out.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
}

std::uint32_t LittleEndianAt(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int b = 0; b < bytes; ++b) value |= static_cast<std::uint32_t>(in[at + b]) << (8 * b);
  return value;
}

}  // namespace

std::string DetailsFileName(std::string_view job_file_name) {
  const std::size_t slash = job_file_name.find_last_of("/\\:");
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t point = job_file_name.rfind('.');
  // A point before the name belongs to a folder: in "A.B/JOB" the point is at 1 and the name
  // starts at 4, giving "A.B/JOB.dtl", while "JOB.usr" gives "JOB.dtl".
  if (point == std::string_view::npos || point < name_start)
    return std::string(job_file_name) + ".dtl";
  return std::string(job_file_name.substr(0, point)) + ".dtl";
}

std::vector<std::uint8_t> DetailsFileBytes(const PieceDetails& details) {
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  PutLittleEndian(out, kVersion, 2);
  out.insert(out.end(), details.Bytes().begin(), details.Bytes().end());
  // The checksum is worked out before its own four bytes are appended, so it covers the signature,
  // version and details only.
  PutLittleEndian(out, Crc32(out.data(), out.size()), 4);
  return out;
}

bool DetailsFromFileBytes(const std::vector<std::uint8_t>& bytes, PieceDetails& details) {
  // Comes first, as the reads at fixed offsets below rely on the full length.
  if (bytes.size() != kDetailsFileSize) return false;
  if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return false;
  if (LittleEndianAt(bytes, kSignature.size(), 2) != kVersion) return false;
  const std::size_t crc_at = kDetailsFileSize - 4;
  if (LittleEndianAt(bytes, crc_at, 4) != Crc32(bytes.data(), crc_at)) return false;
  std::copy_n(bytes.begin() + kHeaderSize, PieceDetails::kSize, details.Bytes().begin());
  return true;
}

DetailsLoad LoadJobDetails(std::string_view job_file_name, PieceDetails& details) {
  DetailsLoad load;
  load.file = DetailsFileName(job_file_name);
  // Cleared before the first return, so no outcome leaves the previous job's details behind.
  details.Clear();
  if (!FileExists(load.file)) return load;
  std::vector<std::uint8_t> bytes;
  // One byte more than the file tells a longer one, which is damaged.
  if (const int code = ReadFileBytes(load.file, bytes, kDetailsFileSize + 1)) {
    load.outcome = DetailsOutcome::kUnreadable;
    load.code = code;
    return load;
  }
  load.outcome =
      DetailsFromFileBytes(bytes, details) ? DetailsOutcome::kRead : DetailsOutcome::kDamaged;
  return load;
}

int SaveJobDetails(std::string_view job_file_name, const PieceDetails& details) {
  if (!details.HasAny()) return EraseJobDetails(job_file_name);
  return SafeWriteFile(DetailsFileName(job_file_name), DetailsFileBytes(details));
}

int EraseJobDetails(std::string_view job_file_name) {
  const std::string name = DetailsFileName(job_file_name);
  return FileExists(name) ? RemoveFile(name) : 0;
}

}  // namespace pw
