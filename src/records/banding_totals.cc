/*
 * Gathers how many pieces of each size were cut, pattern by pattern, and only in Totals turns
 * those counts into edges and length per band.
 */
#include "records/banding_totals.h"

#include <map>

namespace pw {

void BandingCount::AddPattern(const PlacementRecord& layout, int sheets) {
  const int used = layout.UsedSlots();
  for (int n = 1; n <= used; ++n) {
    const int p = layout.PieceNo(n);
    // A number outside 1..48 would index past cut_; slot 0 stays unused.
    if (p >= 1 && p <= PieceDetails::kPieces) cut_[static_cast<std::size_t>(p)] += sheets;
  }
}

std::vector<BandTotal> BandingCount::Totals(const JobData& job, const PieceDetails& details) const {
  std::map<std::string, BandTotal> by_band;
  for (int i = 1; i <= PieceDetails::kPieces; ++i) {
    const long cut = cut_[static_cast<std::size_t>(i)];
    if (cut == 0) continue;
    for (PieceEdge e : kPieceEdges) {
      const std::string band = details.Band(i, e);
      if (band.empty()) continue;
      BandTotal& t = by_band[band];
      t.band = band;
      t.edges += cut;
      // Ten pieces of length 30 with one band on L1 and L2 add 20 edges and 600 of length.
      t.length +=
          static_cast<double>(cut) * (IsLengthEdge(e) ? job.PieceLength(i) : job.PieceHeight(i));
    }
  }
  std::vector<BandTotal> totals;
  for (auto& [name, total] : by_band) totals.push_back(total);
  return totals;
}

}  // namespace pw
