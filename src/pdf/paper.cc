/*
 * Gives the size of each paper in points and maps papers to and from their names.
 */
#include "pdf/paper.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace pw {

PageSize PortraitSize(Paper paper) {
  if (paper == Paper::kLetter) return {8.5 * 72, 11 * 72};
  return {210 * kPointsPerMm, 297 * kPointsPerMm};
}

std::optional<Paper> PaperNamed(std::string_view name) {
  std::string lower(name);
  // The character is taken as unsigned because std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "a4") return Paper::kA4;
  if (lower == "letter") return Paper::kLetter;
  return std::nullopt;
}

std::string_view PaperName(Paper paper) { return paper == Paper::kLetter ? "letter" : "a4"; }

}  // namespace pw
