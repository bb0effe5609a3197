/*
 * Reads, measures, removes and writes files under the program's names, which ResolvePath turns
 * into disk paths before a system call sees them. Functions returning int give 0 or a DOS error
 * code. Both readers open through OpenForReading and fill a buffer of their own, handing it over
 * only on success, so a failed read leaves the caller's data as it was. OutputFile writes straight
 * into its target, which Create empties; its fd_ is -1 while nothing is open.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/fd_io.h"

namespace pw {
namespace {

// stat follows symbolic links, so a link to a folder counts as a folder; a path that cannot be
// examined does not.
bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Opens a resolved path for reading. Only plain files are read: a folder,
// a pipe or a device is refused rather than waited on or read without end.
int OpenForReading(const std::string& path, int& fd) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before its type could
  // be checked.
  fd = CurrentFileCalls().open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return DosErrorForPath(errno, IoDirection::kRead, path);
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the one that will be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    CurrentFileCalls().close(fd);
    fd = -1;
    return kDosAccessDenied;
  }
  return 0;
}

}  // namespace

int DosErrorForPath(int err, IoDirection dir, std::string_view resolved_path) {
  // ENOENT does not tell a missing file from a missing folder, but DOS has a code for each, so the
  // folder is looked up.
  if (err == ENOENT && !IsFolder(FolderOf(resolved_path))) return kDosPathNotFound;
  return DosErrorFromErrno(err, dir);
}

bool FileExists(std::string_view name) {
  const std::string path = ResolvePath(name);
  struct stat st {};
  // Devices and pipes count as existing, although OpenForReading refuses them.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FolderTakesFile(std::string_view name) {
  const std::string folder = FolderOf(ResolvePath(name));
  // Adding an entry to a folder takes both write and search permission on it; the file itself is
  // not looked at.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// A longer file is cut at max_bytes and still returns 0. With a limit of 150000 the reads ask for
// 65536, 65536 and 18928 bytes.
int ReadFileBytes(std::string_view name, std::vector<std::uint8_t>& out, std::size_t max_bytes) {
  const std::string path = ResolvePath(name);
  int fd = -1;
  if (const int code = OpenForReading(path, fd)) return code;

  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[64 * 1024];
  int err = 0;
  while (bytes.size() < max_bytes) {
    const std::size_t want = std::min(sizeof chunk, max_bytes - bytes.size());
    std::size_t got = 0;
    err = ReadUpTo(fd, std::span(chunk, want), got);
    bytes.insert(bytes.end(), chunk, chunk + got);
    // ReadUpTo stops short without an error only at the end of the file.
    if (err != 0 || got < want) break;
  }
  CurrentFileCalls().close(fd);
  if (err != 0) return DosErrorFromErrno(err, IoDirection::kRead);
  out = std::move(bytes);
  return 0;
}

// The range must lie wholly inside the file: 10 bytes from offset 95 of a 100-byte file yield 5,
// hence kDosReadError.
int ReadFileRange(std::string_view name, std::uint64_t offset, std::span<std::uint8_t> out) {
  const std::string path = ResolvePath(name);
  int fd = -1;
  if (const int code = OpenForReading(path, fd)) return code;

  std::vector<std::uint8_t> bytes(out.size());
  int code = 0;
  if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
    code = DosErrorFromErrno(errno, IoDirection::kRead);
  } else {
    std::size_t got = 0;
    const int err = ReadUpTo(fd, bytes, got);
    if (err != 0) {
      code = DosErrorFromErrno(err, IoDirection::kRead);
    } else if (got < bytes.size()) {
      code = kDosReadError;
    }
  }
  CurrentFileCalls().close(fd);
  if (code == 0) std::copy(bytes.begin(), bytes.end(), out.begin());
  return code;
}

int FileSizeOf(std::string_view name, std::uint64_t& size) {
  const std::string path = ResolvePath(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return DosErrorForPath(errno, IoDirection::kRead, path);
  if (!S_ISREG(st.st_mode)) return kDosAccessDenied;
  size = static_cast<std::uint64_t>(st.st_size);
  return 0;
}

int RemoveFile(std::string_view name) {
  const std::string path = ResolvePath(name);
  // IsFolder follows links, so a link to a folder is refused too; for other links unlink removes
  // the link, not its target.
  if (IsFolder(path)) return kDosAccessDenied;
  if (::unlink(path.c_str()) != 0) return DosErrorForPath(errno, IoDirection::kWrite, path);
  return 0;
}

// A destructor cannot report a failed close, so a caller who needs to know calls Close first.
OutputFile::~OutputFile() { Close(); }

int OutputFile::Create(std::string_view name) {
  Close();
  path_ = ResolvePath(name);
  if (IsFolder(path_)) return kDosAccessDenied;
  // Non-blocking so that a pipe of this name with no reader fails at once.
  fd_ = CurrentFileCalls().open(path_.c_str(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) return DosErrorForPath(errno, IoDirection::kWrite, path_);
  return 0;
}

int OutputFile::Write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return kDosFileNotOpen;
  return DosErrorFromErrno(WriteAll(fd_, bytes), IoDirection::kWrite);
}

int OutputFile::Close() {
  if (fd_ < 0) return 0;
  const int result = CurrentFileCalls().close(fd_);
  // Cleared even when close failed, so that the number, which may by then belong to another file,
  // is not closed twice.
  fd_ = -1;
  return result == 0 ? 0 : DosErrorFromErrno(errno, IoDirection::kWrite);
}

}  // namespace pw
