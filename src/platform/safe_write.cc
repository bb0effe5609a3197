#include "platform/safe_write.h"

#include <algorithm>
#include <vector>

#include "platform/file_system.h"

namespace pw {

int SafeWriteFile(std::string_view name, std::span<const std::uint8_t> bytes, NonFileTarget non_file) {
  AtomicOutputFile file;
  if (const int code = file.Create(name, non_file)) return code;
  if (const int code = file.Write(bytes)) return code;
  return file.Commit();
}

int SafeCopyFile(std::string_view from, std::string_view to, std::size_t record_size) {
  std::uint64_t size = 0;
  if (const int code = FileSizeOf(from, size)) return code;
  if (record_size > 0) size -= size % record_size;

  AtomicOutputFile file;
  if (const int code = file.Create(to)) return code;
  std::vector<std::uint8_t> chunk(64 * 1024);
  for (std::uint64_t offset = 0; offset < size;) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - offset));
    std::span<std::uint8_t> part(chunk.data(), want);
    if (const int code = ReadFileRange(from, offset, part)) return code;
    if (const int code = file.Write(part)) return code;
    offset += want;
  }
  return file.Commit();
}

}  // namespace pw
