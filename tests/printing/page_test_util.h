#pragma once

#include <string>
#include <vector>

#include "printing/line_writer.h"

namespace pw {

// The printed lines of a writer's text, each without its CR LF; a text that
// does not end in CR LF gives its unfinished rest as the last element.
inline std::vector<std::string> PrintedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

inline std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace pw
