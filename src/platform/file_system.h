#pragma once

// The program's view of files: DOS-style names matched without regard to
// case, failures given as DOS error codes (0 = success), and saves that
// never leave a half-written file behind.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/file_calls.h"
#include "platform/path_resolve.h"
#include "platform/safe_write.h"
#include "platform/wildcard.h"

namespace pw {

// DosErrorFromErrno, except that a missing file in a missing folder is
// "path not found" rather than "file not found".
int DosErrorForPath(int err, IoDirection dir, std::string_view resolved_path);

// True when `name` is an existing file (not a folder).
bool FileExists(std::string_view name);

// Replaces `out` with the file's bytes, at most `max_bytes` of them; `out`
// is left alone on failure.
int ReadFileBytes(std::string_view name, std::vector<std::uint8_t>& out,
                  std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

// Fills `out` from byte `offset` on; a file that ends first is a read error
// (100) and leaves `out` alone.
int ReadFileRange(std::string_view name, std::uint64_t offset, std::span<std::uint8_t> out);

// True when a new file named `name` could be made: its folder is there and
// may be written.
bool FolderTakesFile(std::string_view name);

int FileSizeOf(std::string_view name, std::uint64_t& size);

int RemoveFile(std::string_view name);

// A file written in place from its start, for output that is a stream of
// its own (the Print command's destination file); an output that replaces a
// file is an AtomicOutputFile. Closing is done by the destructor too, where
// its outcome cannot be reported.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the file anew, empty; an open file is closed first.
  int Create(std::string_view name);
  int Write(std::span<const std::uint8_t> bytes);
  int Close();

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace pw
