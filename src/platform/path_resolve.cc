#include "platform/path_resolve.h"

#include <dirent.h>

#include <optional>
#include <vector>

#include "platform/disk_names.h"

namespace pw {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::vector<std::string> SplitComponents(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '/' || c == '\\') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

// The entry of `folder` that `component` names, in code page 437 as the
// program spells it or as the disk does (paths the system gave us): the
// smallest matching spelling in byte order, so the choice does not depend on
// the typed case. Nothing when the folder cannot be listed or holds no match.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& component) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    const bool matches = SameIgnoringCase(candidate, component) ||
                         SameIgnoringCase(DiskNameToCp437(candidate), component);
    if (matches && (!best || candidate < *best)) {
      best = std::string(candidate);
    }
  }
  closedir(dir);
  return best;
}

}  // namespace

std::string ResolvePath(std::string_view name) {
  const bool absolute = !name.empty() && (name.front() == '/' || name.front() == '\\');
  const std::vector<std::string> parts = SplitComponents(name);

  std::string resolved = absolute ? "/" : "";
  bool matching = true;
  for (const std::string& part : parts) {
    std::string spelled = DiskSpelling(part);
    if (matching && part != "." && part != "..") {
      const std::string folder = resolved.empty() ? "." : resolved;
      if (auto found = FindEntry(folder, part)) {
        spelled = *found;
      } else {
        matching = false;
      }
    }
    if (!resolved.empty() && resolved.back() != '/') resolved += '/';
    resolved += spelled;
  }
  return resolved;
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

}  // namespace pw
