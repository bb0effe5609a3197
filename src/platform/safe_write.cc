/*
 * Replaces files through a temporary beside the target, so the target's contents change only at
 * the final rename. Both entry points drive one PendingFile through Open, Write and Commit and
 * return at the first nonzero code; its destructor then removes whatever temporary is left. fd_
 * and temp_path_ record what still needs cleaning up.
 */
#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/fd_io.h"
#include "platform/file_system.h"

namespace pw {
namespace {

// The temporary file that becomes the target on Commit(); removed unless
// committed.
class PendingFile {
 public:
  ~PendingFile() {
    if (fd_ >= 0) CurrentFileCalls().close(fd_);
    if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  }

  int Open(std::string_view name) {
    target_ = ResolvePath(name);
    if (target_.empty()) return kDosFileNotFound;
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return kDosAccessDenied;
    // A file without write permission is the DOS read-only file: not replaced.
    if (exists && (st.st_mode & 0222) == 0) return kDosAccessDenied;

    const std::string folder = FolderOf(target_);
    static std::atomic<unsigned> counter{0};
    // The process id and a counter shared by the whole process make the name; if it is already
    // taken, the next number is tried, up to 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string candidate = folder + "/.pwsave-" + std::to_string(::getpid()) + "-" +
                              std::to_string(counter++) + ".tmp";
      fd_ = CurrentFileCalls().open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        temp_path_ = std::move(candidate);
        // The rename puts a new file in the old one's place, so the old permission bits are copied
        // over; fchmod is not subject to the umask that open applies.
        if (exists) ::fchmod(fd_, st.st_mode & 07777);
        return 0;
      }
      if (errno != EEXIST) return DosErrorForPath(errno, IoDirection::kWrite, target_);
    }
    return kDosAccessDenied;
  }

  int Write(std::span<const std::uint8_t> bytes) {
    return DosErrorFromErrno(WriteAll(fd_, bytes), IoDirection::kWrite);
  }

  int Commit() {
    // The data must reach the device before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (CurrentFileCalls().fsync(fd_) != 0) return DosErrorFromErrno(errno, IoDirection::kWrite);
    const int closed = CurrentFileCalls().close(fd_);
    // Cleared before the result is looked at, so that the destructor cannot close the same number
    // again after a failed close.
    fd_ = -1;
    if (closed != 0) return DosErrorFromErrno(errno, IoDirection::kWrite);
    if (CurrentFileCalls().rename(temp_path_.c_str(), target_.c_str()) != 0) {
      return DosErrorForPath(errno, IoDirection::kWrite, target_);
    }
    temp_path_.clear();
    SyncFolder();
    return 0;
  }

 private:
  // Makes the rename itself durable; the new file is in place either way.
  void SyncFolder() const {
    const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
  }

  std::string target_;
  std::string temp_path_;
  int fd_ = -1;
};

}  // namespace

int SafeWriteFile(std::string_view name, std::span<const std::uint8_t> bytes) {
  PendingFile file;
  if (const int code = file.Open(name)) return code;
  if (const int code = file.Write(bytes)) return code;
  return file.Commit();
}

int SafeCopyFile(std::string_view from, std::string_view to, std::size_t record_size) {
  std::uint64_t size = 0;
  if (const int code = FileSizeOf(from, size)) return code;
  // With 1000 bytes and records of 128, the remainder of 104 is dropped and 896 are copied.
  if (record_size > 0) size -= size % record_size;

  PendingFile file;
  if (const int code = file.Open(to)) return code;
  std::vector<std::uint8_t> chunk(64 * 1024);
  for (std::uint64_t offset = 0; offset < size;) {
    // The last chunk is cut to what remains: 150000 bytes go as 65536, 65536 and 18928.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - offset));
    std::span<std::uint8_t> part(chunk.data(), want);
    if (const int code = ReadFileRange(from, offset, part)) return code;
    if (const int code = file.Write(part)) return code;
    offset += want;
  }
  return file.Commit();
}

}  // namespace pw
