/*
 * Reports the current folder, tests and lists folders, and tries out whether a file can be
 * created. Names given by the program reach the disk through ResolvePath, and names from the disk
 * come back through DiskNameToCp437. ListFolder matches the pattern against the converted name but
 * calls stat with the raw one, so the lookup does not depend on the conversion being reversible.
 */
#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/disk_names.h"
#include "platform/dos_error.h"
#include "platform/file_calls.h"
#include "platform/file_system.h"
#include "platform/path_resolve.h"
#include "platform/wildcard.h"

namespace pw {

int CurrentFolder(std::string& folder) {
  std::string buffer(4096, '\0');
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    return DosErrorFromErrno(errno, IoDirection::kRead);
  }
  buffer.resize(buffer.find('\0'));
  // The root is already "/", so it gets no second slash.
  if (buffer.empty() || buffer.back() != '/') buffer += '/';
  folder = DiskNameToCp437(buffer);
  return 0;
}

bool FolderExists(std::string_view name) {
  if (name.empty()) return false;
  const std::string path = ResolvePath(name);
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int ListFolder(std::string_view folder, std::string_view pattern, std::size_t limit,
               std::vector<FolderEntry>& entries, bool& more) {
  entries.clear();
  more = false;
  const std::string path = folder.empty() ? std::string(".") : ResolvePath(folder);
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) {
    const int err = errno;
    return err == ENOENT ? kDosPathNotFound : DosErrorFromErrno(err, IoDirection::kRead);
  }
  struct stat root {};
  struct stat self {};
  // Compares device and inode, not spelling, so a path such as "/usr/.." also counts as the root.
  const bool at_root = ::stat("/", &root) == 0 && ::stat(path.c_str(), &self) == 0 &&
                       root.st_dev == self.st_dev && root.st_ino == self.st_ino;
  const bool list_hidden = !pattern.empty() && pattern.front() == '.';
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view disk_name = entry->d_name;
    const std::string name = DiskNameToCp437(disk_name);
    if (name == "." || (name == ".." && at_root)) continue;
    if (name.front() == '.' && name != ".." && !list_hidden) continue;
    if (!WildcardMatch(pattern, name)) continue;
    // Tested only after a match, so exactly `limit` matches leave `more` false and one further
    // match sets it.
    if (entries.size() >= limit) {
      more = true;
      break;
    }
    struct stat st {};
    const std::string full = path + "/" + std::string(disk_name);
    // stat follows links: a link to a folder is listed as a folder, and a dangling link, where
    // stat fails, as a file.
    const bool is_folder = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    entries.push_back({name, is_folder});
  }
  ::closedir(dir);
  return 0;
}

int ProbeCreateFile(std::string_view name) {
  const std::string path = ResolvePath(name);
  // O_EXCL makes the open fail on an existing name, so the unlink below is reached only for a file
  // created here.
  const int fd = CurrentFileCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return DosErrorForPath(errno, IoDirection::kWrite, path);
  CurrentFileCalls().close(fd);
  ::unlink(path.c_str());
  return 0;
}

}  // namespace pw
