#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// The banding one band takes: the edges it covers and their length, in the
// job's unit (an edge as long as the piece's side as entered).
struct BandTotal {
  std::string band;
  long edges = 0;
  double length = 0;
};

// Adds up the banding of the pieces a run cut, sheet by sheet.
class BandingCount {
 public:
  // `sheets` sheets cut to the pattern `layout`.
  void AddPattern(const PlacementRecord& layout, int sheets);
  // Band by band, in the order of their names; none for a job without bands.
  std::vector<BandTotal> Totals(const JobData& job, const PieceDetails& details) const;

 private:
  std::array<long, PieceDetails::kPieces + 1> cut_{};  // pieces of each size
};

}  // namespace pw
