#pragma once

#include <array>
#include <cmath>

#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// Which edge of piece size p lies on each side of its place on a sheet
// (bottom, top, left, right): as entered the length edges L1 and L2 are the
// bottom and the top; a piece placed turned has them on its left and right.
inline std::array<PieceEdge, 4> EdgesOnSides(const PlacementRecord& layout, int n,
                                             const JobData& job) {
  const int p = layout.PieceNo(n);
  const double placed_length = layout.RightX(n) - layout.LeftX(n);
  const auto near = [](double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::fmax(1.0, std::fabs(b));
  };
  const bool turned = p >= 1 && p <= JobData::kPieceSizes &&
                      !near(placed_length, job.PieceLength(p)) &&
                      near(placed_length, job.PieceHeight(p));
  if (turned)
    return {PieceEdge::kWidth1, PieceEdge::kWidth2, PieceEdge::kLength1, PieceEdge::kLength2};
  return {PieceEdge::kLength1, PieceEdge::kLength2, PieceEdge::kWidth1, PieceEdge::kWidth2};
}

}  // namespace pw
