#include "platform/atomic_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/dos_error.h"
#include "platform/fd_io.h"
#include "platform/file_calls.h"
#include "platform/file_system.h"
#include "platform/output_target.h"
#include "platform/path_resolve.h"
#include "platform/unfinished_outputs.h"

namespace pw {

AtomicOutputFile::~AtomicOutputFile() { DropTemporary(); }

int AtomicOutputFile::Create(std::string_view name, NonFileTarget non_file) {
  DropTemporary();
  error_ = 0;
  open_ = false;
  completed_ = false;
  const std::string resolved = ResolvePath(name);
  if (resolved.empty()) return Fail(kDosFileNotFound);
  const OutputTarget found = FindOutputTarget(resolved);
  target_ = found.path;
  switch (found.kind) {
    case OutputTarget::Kind::kAbsent:
      return OpenTemporary(0, false);
    case OutputTarget::Kind::kFolder:
      return Fail(kDosAccessDenied);
    case OutputTarget::Kind::kLinkLoop:
      return Fail(DosErrorFromErrno(ELOOP, IoDirection::kWrite));
    case OutputTarget::Kind::kStream:
      if (non_file == NonFileTarget::kRefused) return Fail(kDosAccessDenied);
      return OpenStream();
    case OutputTarget::Kind::kFile:
      // A file without write permission is the DOS read-only file: not replaced.
      if ((found.mode & 0222) == 0) return Fail(kDosAccessDenied);
      return OpenTemporary(static_cast<int>(found.mode), true);
  }
  return Fail(kDosAccessDenied);
}

int AtomicOutputFile::OpenStream() {
  // Non-blocking, so that a pipe of this name with no reader fails at once;
  // appended to, so that a stream that is a file (standard output sent to
  // one) keeps what went before.
  fd_ = CurrentFileCalls().open(target_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd_ < 0) return Fail(DosErrorForPath(errno, IoDirection::kWrite, target_));
  // Then blocking again: a reader slower than the writer is waited for.
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0)
    return Fail(DosErrorFromErrno(errno, IoDirection::kWrite));
  open_ = true;
  return 0;
}

int AtomicOutputFile::OpenTemporary(int target_mode, bool target_exists) {
  const std::string folder = FolderOf(target_);
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = folder + "/.pwsave-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(counter++) + ".tmp";
    // Noted before it exists, so that no moment leaves it unnoted.
    NoteUnfinishedOutput(candidate);
    fd_ = CurrentFileCalls().open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporary_ = candidate;
      open_ = true;
      if (target_exists) ::fchmod(fd_, static_cast<mode_t>(target_mode));
      return 0;
    }
    const int err = errno;
    ForgetUnfinishedOutput(candidate);
    if (err != EEXIST) return Fail(DosErrorForPath(err, IoDirection::kWrite, target_));
  }
  return Fail(kDosAccessDenied);
}

int AtomicOutputFile::Write(std::span<const std::uint8_t> bytes) {
  if (error_ != 0) return error_;
  if (!open_ || completed_) return Fail(kDosFileNotOpen);
  if (const int code = DosErrorFromErrno(WriteAll(fd_, bytes), IoDirection::kWrite))
    return Fail(code);
  return 0;
}

int AtomicOutputFile::Complete() {
  if (error_ != 0) return error_;
  if (!open_) return Fail(kDosFileNotOpen);
  if (completed_) return 0;
  // A device or a pipe written through has nothing to flush.
  if (!temporary_.empty() && CurrentFileCalls().fsync(fd_) != 0) {
    return Fail(DosErrorFromErrno(errno, IoDirection::kWrite));
  }
  const int closed = CurrentFileCalls().close(fd_);
  fd_ = -1;
  if (closed != 0) return Fail(DosErrorFromErrno(errno, IoDirection::kWrite));
  completed_ = true;
  return 0;
}

int AtomicOutputFile::Commit() {
  if (const int code = Complete()) return code;
  open_ = false;
  if (temporary_.empty()) return 0;
  if (CurrentFileCalls().rename(temporary_.c_str(), target_.c_str()) != 0) {
    return Fail(DosErrorForPath(errno, IoDirection::kWrite, target_));
  }
  ForgetUnfinishedOutput(temporary_);
  temporary_.clear();
  SyncFolder();
  return 0;
}

int AtomicOutputFile::Fail(int code) {
  DropTemporary();
  open_ = false;
  error_ = code;
  return code;
}

void AtomicOutputFile::DropTemporary() {
  if (fd_ >= 0) CurrentFileCalls().close(fd_);
  fd_ = -1;
  if (temporary_.empty()) return;
  ::unlink(temporary_.c_str());
  ForgetUnfinishedOutput(temporary_);
  temporary_.clear();
}

// Makes the rename itself durable; the new file is in place either way.
void AtomicOutputFile::SyncFolder() const {
  const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace pw
