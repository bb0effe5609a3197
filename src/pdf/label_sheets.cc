/*
 * Turns a label sheet's name or its written-out measures into a LabelSheet in millimetres. The
 * text is lowered and looked up among the common sheets first; otherwise it is split at colons,
 * each part read as a pair, and the result checked against the paper. Either step that fails gives
 * no sheet and a message for the user in `problem`.
 */
#include "pdf/label_sheets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace pw {

namespace {

constexpr double kInch = 25.4;
constexpr int kMostAcross = 10;
constexpr int kMostDown = 30;
constexpr double kSmallestLabel = 10;  // mm either way: room for a readable code

// Names must be in lower case, since they are compared with lowered text. The inch sizes are
// converted here, so 2.625 inches is stored as 66.675 mm.
const std::array<LabelSheet, 6> kCommon{{
    {"a4-3x7", Paper::kA4, 3, 7, 63.5, 38.1, 66.04, 38.1, 7.21, 15.15},
    {"a4-3x8", Paper::kA4, 3, 8, 63.5, 33.9, 66.04, 33.9, 7.21, 13.1},
    {"a4-2x7", Paper::kA4, 2, 7, 99.1, 38.1, 101.6, 38.1, 4.65, 15.15},
    {"letter-3x10", Paper::kLetter, 3, 10, 2.625 * kInch, kInch, 2.75 * kInch, kInch,
     0.1875 * kInch, 0.5 * kInch},
    {"letter-2x10", Paper::kLetter, 2, 10, 4 * kInch, kInch, 4.1875 * kInch, kInch, 0.15625 * kInch,
     0.5 * kInch},
    {"letter-2x5", Paper::kLetter, 2, 5, 4 * kInch, 2 * kInch, 4.1875 * kInch, 2 * kInch,
     0.15625 * kInch, 0.5 * kInch},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The parts are views into `text`, which must outlive them. Empty parts are kept, so there is one
// part more than there are separators, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find(at, from);
    parts.push_back(
        text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    if (end == std::string_view::npos) return parts;
    from = end + 1;
  }
}

// Both numbers must use up their whole half: "3x7" gives 3 and 7, while "3x", "3x7x2" and "3 x7"
// fail. `a` may already be changed on failure.
template <class Number>
bool Pair(std::string_view text, Number& a, Number& b) {
  const std::vector<std::string_view> two = Split(text, 'x');
  if (two.size() != 2) return false;
  for (std::size_t i = 0; i < 2; ++i) {
    Number& v = i == 0 ? a : b;
    const auto [end, ec] = std::from_chars(two[i].data(), two[i].data() + two[i].size(), v);
    if (ec != std::errc() || end != two[i].data() + two[i].size()) return false;
  }
  return true;
}

// Returns the first rule broken, or nothing when the sheet fits.
std::optional<std::string> FitProblem(const LabelSheet& s) {
  const PageSize page = PortraitSize(s.paper);
  const double page_w = page.width / kPointsPerMm, page_h = page.height / kPointsPerMm;
  if (s.across < 1 || s.across > kMostAcross || s.down < 1 || s.down > kMostDown)
    return "labels across must be 1 to " + std::to_string(kMostAcross) + " and down 1 to " +
           std::to_string(kMostDown);
  if (s.width < kSmallestLabel || s.height < kSmallestLabel)
    return "labels must be at least 10 mm either way";
  // The pitch counts only where there is a next label; equal to the size, as down the a4-3x7
  // sheet, it makes the labels touch.
  if ((s.across > 1 && s.pitch_x < s.width) || (s.down > 1 && s.pitch_y < s.height))
    return "the pitch must be at least the label's size";
  // The last label's far edge decides: a4-3x7 reaches 7.21 + 2 * 66.04 + 63.5 = 202.79 mm across.
  // The 0.01 mm allows for rounding.
  if (s.left < 0 || s.top < 0 || s.left + (s.across - 1) * s.pitch_x + s.width > page_w + 0.01 ||
      s.top + (s.down - 1) * s.pitch_y + s.height > page_h + 0.01)
    return "the labels do not fit on the paper";
  return std::nullopt;
}

}  // namespace

std::span<const LabelSheet> CommonLabelSheets() { return kCommon; }

std::optional<LabelSheet> LabelSheetNamed(std::string_view text, std::string& problem) {
  const std::string lower = Lower(text);
  for (const LabelSheet& s : kCommon)
    if (s.name == lower) return s;
  const std::vector<std::string_view> parts = Split(lower, ':');
  LabelSheet s;
  s.name = lower;
  // The count is tested first, so the indexing after it stays in range.
  const bool shape = (parts.size() == 4 || parts.size() == 5) && Pair(parts[0], s.across, s.down) &&
                     Pair(parts[1], s.width, s.height) && Pair(parts[2], s.pitch_x, s.pitch_y) &&
                     Pair(parts[3], s.left, s.top);
  // Four parts mean A4; a fifth must name a paper.
  const std::optional<Paper> paper = parts.size() == 5 ? PaperNamed(parts[4]) : Paper::kA4;
  if (!shape || !paper) {
    std::string names;
    for (const LabelSheet& c : kCommon) names += (names.empty() ? "" : ", ") + c.name;
    problem = "a label sheet is one of " + names +
              " or ACROSSxDOWN:WIDTHxHEIGHT:PITCHXxPITCHY:LEFTxTOP[:a4|letter] in mm";
    return std::nullopt;
  }
  s.paper = *paper;
  if (auto why = FitProblem(s)) {
    problem = *why;
    return std::nullopt;
  }
  return s;
}

}  // namespace pw
