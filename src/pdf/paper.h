#pragma once

#include <optional>
#include <string_view>

namespace pw {

// The paper the PDF pages are made for. Sizes are in PDF points (1/72 inch).
enum class Paper { kA4, kLetter };

struct PageSize {
  double width = 0;
  double height = 0;
};

inline constexpr double kPointsPerMm = 72.0 / 25.4;

PageSize PortraitSize(Paper paper);
inline PageSize Landscape(PageSize portrait) { return {portrait.height, portrait.width}; }

// "a4" or "letter", in any letter case.
std::optional<Paper> PaperNamed(std::string_view name);
std::string_view PaperName(Paper paper);

}  // namespace pw
