#include "platform/output_target.h"

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <linux/magic.h>

#include <utility>
#include <vector>

#include "platform/dos_error.h"
#include "platform/path_resolve.h"

namespace pw {
namespace {

// The kernel's own limit of links followed in one name.
constexpr int kMostLinksInARow = 40;

// The entries of /proc/<pid>/fd (what /dev/stdout and /dev/fd/N lead to) are
// no files to replace but the process's open streams, and so is anything
// else in the process file system.
bool InProcessFileSystem(const std::string& path) {
  struct statfs fs {};
  return ::statfs(FolderOf(path).c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The link's text, relative to the link's own folder; empty if unreadable.
std::string LinkTarget(const std::string& link) {
  std::vector<char> text(4096);
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
    if (n < 0) return "";
    if (static_cast<std::size_t>(n) < text.size()) {
      const std::string target(text.data(), static_cast<std::size_t>(n));
      if (target.front() == '/') return target;
      return FolderOf(link) + "/" + target;
    }
    text.resize(text.size() * 2);
  }
}

}  // namespace

OutputTarget FindOutputTarget(const std::string& resolved) {
  OutputTarget target;
  target.path = resolved;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(target.path.c_str(), &st) != 0) return target;  // absent
    if (InProcessFileSystem(target.path)) {
      // Opened as it stands: the system leads it on to the open stream.
      const bool folder = ::stat(target.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
      target.kind = folder ? OutputTarget::Kind::kFolder : OutputTarget::Kind::kStream;
      return target;
    }
    if (S_ISLNK(st.st_mode)) {
      if (links == kMostLinksInARow) {
        target.kind = OutputTarget::Kind::kLinkLoop;
        return target;
      }
      // Unreadable only when the link went meanwhile: looked at again.
      if (std::string next = LinkTarget(target.path); !next.empty()) {
        target.path = std::move(next);
        target.linked = true;
      }
      continue;
    }
    if (S_ISDIR(st.st_mode))
      target.kind = OutputTarget::Kind::kFolder;
    else if (S_ISREG(st.st_mode))
      target.kind = OutputTarget::Kind::kFile;
    else
      target.kind = OutputTarget::Kind::kStream;
    target.mode = static_cast<unsigned>(st.st_mode & 07777);
    return target;
  }
}

std::string OutputErrorText(std::string_view name, int code) {
  const OutputTarget target = FindOutputTarget(ResolvePath(name));
  if (target.kind == OutputTarget::Kind::kFolder)
    return target.linked ? "it is a link to a folder, not to a file" : "it is a folder, not a file";
  if (target.kind == OutputTarget::Kind::kLinkLoop) return "its symbolic links go round in a loop";
  if (target.kind == OutputTarget::Kind::kStream && code == kDosAccessDenied)
    return "it is a device or a pipe, not a file";
  return DosErrorText(code);
}

}  // namespace pw
