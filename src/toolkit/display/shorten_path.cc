/*
 * Keeps the end of a path that is too long, cut at a folder boundary when the kept part has one.
 */
#include "toolkit/display/shorten_path.h"

#include <algorithm>

namespace pw {

std::string Shorten_Path(std::string_view path, int width) {
  const int length = static_cast<int>(path.size());
  if (length <= width) return std::string(path);
  // The 3 makes room for the dots: 40 characters at width 28 lose the first 15, and the 25 left
  // plus the dots make 28.
  std::string tail(path.substr(static_cast<std::size_t>(std::min(length, length - width + 3))));
  const std::size_t slash = tail.find('/');
  if (slash != std::string::npos && slash > 0) tail.erase(0, slash);
  return "..." + tail;
}

}  // namespace pw
