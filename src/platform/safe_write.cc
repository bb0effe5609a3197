#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/output_target.h"

namespace pw {
namespace {

// Starts `file` as `to` and writes the whole records of `from` into it,
// without completing it.
int CopyInto(std::string_view from, std::string_view to, std::size_t record_size,
             AtomicOutputFile& file) {
  std::uint64_t size = 0;
  if (const int code = FileSizeOf(from, size)) return code;
  if (record_size > 0) size -= size % record_size;

  if (const int code = file.Create(to)) return code;
  std::vector<std::uint8_t> chunk(64 * 1024);
  for (std::uint64_t offset = 0; offset < size;) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - offset));
    std::span<std::uint8_t> part(chunk.data(), want);
    if (const int code = ReadFileRange(from, offset, part)) return code;
    if (const int code = file.Write(part)) return code;
    offset += want;
  }
  return 0;
}

// The place of a file cleared for a new one: the old file, when there is
// one, waits under a temporary name beside it. Unless the new one is kept,
// the place is given back as it was.
class ClearedPlace {
 public:
  ~ClearedPlace() { GiveBack(); }

  int Clear(const std::string& path) {
    // A dangling link is set aside too, a link to a folder refused.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
      if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return kDosAccessDenied;
      if (const int code = MoveAside(path)) return code;
    }
    path_ = path;
    return 0;
  }

  void Keep() {
    if (!aside_.empty()) ::unlink(aside_.c_str());
    aside_.clear();
    path_.clear();
  }

 private:
  // Not a temporary output: it holds the old file, so nothing removes it
  // unasked.
  int MoveAside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string aside = FolderOf(path) + "/.pwkeep-" + std::to_string(::getpid()) + "-" +
                                std::to_string(counter++) + ".tmp";
      const int fd =
          CurrentFileCalls().open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return DosErrorForPath(errno, IoDirection::kWrite, path);
      }
      CurrentFileCalls().close(fd);
      if (CurrentFileCalls().rename(path.c_str(), aside.c_str()) != 0) {
        const int code = DosErrorForPath(errno, IoDirection::kWrite, path);
        ::unlink(aside.c_str());
        return code;
      }
      aside_ = aside;
      return 0;
    }
    return kDosAccessDenied;
  }

  // Whatever was put in the place goes; the old file comes back (and should
  // that fail, stays whole under its temporary name).
  void GiveBack() {
    if (path_.empty()) return;
    ::unlink(path_.c_str());
    if (!aside_.empty()) CurrentFileCalls().rename(aside_.c_str(), path_.c_str());
  }

  std::string path_;
  std::string aside_;
};

// Makes the renames in the folder of `path` durable.
void SyncFolderOf(const std::string& path) {
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

int SafeWriteFile(std::string_view name, std::span<const std::uint8_t> bytes,
                  NonFileTarget non_file) {
  AtomicOutputFile file;
  if (const int code = file.Create(name, non_file)) return code;
  if (const int code = file.Write(bytes)) return code;
  return file.Commit();
}

int SafeCopyFile(std::string_view from, std::string_view to, std::size_t record_size) {
  AtomicOutputFile file;
  if (const int code = CopyInto(from, to, record_size, file)) return code;
  return file.Commit();
}

int SafeWriteWithCompanion(std::string_view name, std::span<const std::uint8_t> bytes,
                           std::string_view companion, std::string_view companion_from,
                           std::size_t record_size) {
  // Both new files are whole on the device before either is put in place.
  AtomicOutputFile file;
  if (const int code = file.Create(name)) return code;
  if (const int code = file.Write(bytes)) return code;
  if (const int code = file.Complete()) return code;
  const bool copied = !companion_from.empty();
  const std::string companion_path = ResolvePath(companion);
  if (companion_path.empty()) return kDosFileNotFound;
  AtomicOutputFile new_companion;
  if (copied) {
    if (const int code = CopyInto(companion_from, companion_path, record_size, new_companion)) {
      return code;
    }
    if (const int code = new_companion.Complete()) return code;
  }

  // The file goes in place last: until it is, a failure gives the old
  // companion back its place beside the old file. A new companion replaces
  // the file a link names; a companion left out takes its link with it.
  ClearedPlace place;
  const std::string companion_place =
      copied ? FindOutputTarget(companion_path).path : companion_path;
  if (const int code = place.Clear(companion_place)) return code;
  if (copied) {
    if (const int code = new_companion.Commit()) return code;
  }
  if (const int code = file.Commit()) return code;
  place.Keep();
  SyncFolderOf(companion_path);
  return 0;
}

}  // namespace pw
