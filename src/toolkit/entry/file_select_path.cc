/*
 * Takes paths apart and puts them together as text; the current folder is the one thing asked of
 * the system. Absolute_Path gives the cleaned full path, With_List_Pattern completes it for a
 * listing, and Folder_Part and Last_Name split it at its last '/'.
 */
#include "toolkit/entry/file_select_path.h"

#include <algorithm>
#include <vector>

#include "platform/folder_listing.h"

namespace pw {

namespace {

// Takes out "." and ".." folders, so that "../" in the list always goes up
// from the folder shown.
std::string WithoutDotFolders(std::string_view path) {
  std::vector<std::string> parts;
  // Position 0 is the leading '/'. The loop also runs with start at the end, so that "/A/" keeps
  // its closing '/' through an empty last part.
  std::size_t start = 1;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    const bool last = end == path.size();
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (part != "." && !(part.empty() && !last)) {
      parts.emplace_back(part);
    }
    // A closing dot folder still names a folder, so an empty part keeps the '/': "/A/B/.." becomes
    // "/A/".
    if (last && (part == ".." || part == ".")) parts.emplace_back();
    start = end + 1;
  }
  std::string result;
  for (const std::string& part : parts) result += "/" + part;
  return result.empty() ? "/" : result;
}

}  // namespace

int Absolute_Path(std::string_view path, std::string& absolute) {
  if (!path.empty() && path.back() == ':') path = {};
  std::string full(path);
  if (full.empty() || full.front() != '/') {
    std::string folder;
    if (const int code = CurrentFolder(folder)) return code;
    // No '/' is put between the two, so the folder has to end in one.
    full = folder + full;
  }
  absolute = WithoutDotFolders(full);
  return 0;
}

// The result points into path and is valid only as long as that text is.
std::string_view Last_Name(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string With_List_Pattern(std::string path) {
  if (path.empty() || path.back() == '/') return path + "*.*";
  const std::string_view last = Last_Name(path);
  if (last.find('.') == std::string_view::npos && (last.back() == '*' || last.back() == '?')) {
    path += ".*";
  }
  return path;
}

std::string Folder_Part(std::string_view path, bool one_level_up) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return "";
  // "/A/B/X" gives "/A/" one level up; the root has nothing above it and stays "/".
  if (one_level_up && slash > 0) {
    const std::size_t above = path.rfind('/', slash - 1);
    if (above != std::string_view::npos) slash = above;
  }
  return std::string(path.substr(0, slash + 1));
}

std::string Upper_Case_Text(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace pw
