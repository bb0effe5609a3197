/*
 * Lays out banding totals as text columns, passing the heading and each total through one helper
 * so that they line up.
 */
#include "printing/banding_lines.h"

#include <algorithm>

#include "printing/print_fields.h"
#include "records/format.h"

namespace pw {

std::vector<std::string> BandingLines(const std::vector<BandTotal>& totals, bool fractional) {
  if (totals.empty()) return {};
  // Band, edges and length in columns of 8, 12 and 14.
  const auto line = [](std::string band, const std::string& edges, const std::string& length) {
    // Cuts a longer name as well as padding a shorter one.
    band.resize(PieceDetails::kBandLength, ' ');
    // "Edges" gets 7 blanks; text wider than its column gets none and pushes the rest right.
    return "  " + band + "  " + Blanks(std::max<int>(0, 12 - static_cast<int>(edges.size()))) +
           edges + "  " + Blanks(std::max<int>(0, 14 - static_cast<int>(length.size()))) + length;
  };
  std::vector<std::string> lines{"", "  Edge banding", line("Band", "Edges", "Length")};
  for (const BandTotal& t : totals)
    lines.push_back(line(t.band, std::to_string(t.edges),
                         fractional ? FormatFraction(t.length) : FormatFixed(t.length, 0, 2)));
  return lines;
}

}  // namespace pw
