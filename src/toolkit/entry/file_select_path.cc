#include "toolkit/entry/file_select_path.h"

#include <algorithm>

#include "platform/folder_listing.h"

namespace pw {

std::string Shorten_Path(std::string_view path, int width) {
  const int length = static_cast<int>(path.size());
  if (length <= width) return std::string(path);
  std::string tail(path.substr(static_cast<std::size_t>(std::min(length, length - width + 3))));
  const std::size_t slash = tail.find('/');
  if (slash != std::string::npos && slash > 0) tail.erase(0, slash);
  return "..." + tail;
}

int Absolute_Path(std::string_view path, std::string& absolute) {
  if (!path.empty() && path.back() == ':') path = {};
  if (!path.empty() && path.front() == '/') {
    absolute = std::string(path);
    return 0;
  }
  std::string folder;
  if (const int code = CurrentFolder(folder)) return code;
  absolute = folder + std::string(path);
  return 0;
}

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
