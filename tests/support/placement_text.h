#pragma once

// A run's placement records as text, and how far its pieces reach past the
// sheets they were laid on.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout_check.h"
#include "records/records.h"
#include "support/random_layout_jobs.h"

namespace pw {

// One line per record, with its stock size, and one per piece: slot, piece
// number, left, bottom, right, top. Records that repeat the one before
// are counted on its line, not written again. Every value is the shortest
// text that reads back as the same double, so two texts are equal exactly
// when the records' bytes are (the slots behind the used ones being zero).
inline std::string PlacementText(const JobData& before, const JobData& after,
                                 const std::vector<PlacementRecord>& records) {
  const std::vector<int> sizes = SizesTaken(before, after);
  std::string t;
  for (std::size_t r = 0; r < records.size();) {
    std::size_t same = 1;
    while (r + same < records.size() && records[r + same] == records[r]) ++same;
    const int size = r < sizes.size() ? sizes[r] : 0;
    t += "record " + std::to_string(r + 1) + " x" + std::to_string(same) + " on " +
         (size ? LengthText(before.SheetLength(size)) + "x" + LengthText(before.SheetHeight(size)) : "?") + "\n";
    const PlacementRecord& rec = records[r];
    for (int n = 1; n <= rec.UsedSlots(); ++n)
      t += "  " + std::to_string(n) + " " + std::to_string(rec.PieceNo(n)) + " " + LengthText(rec.LeftX(n)) + " " +
           LengthText(rec.BottomY(n)) + " " + LengthText(rec.RightX(n)) + " " + LengthText(rec.TopY(n)) + "\n";
    r += same;
  }
  return t;
}

// The pieces that lie past an edge of their sheet as entered, by more than
// a millionth of its side, and the furthest any piece reaches past one.
struct EdgeReach {
  int pieces_past = 0;
  double furthest = 0;
};

inline EdgeReach ReachPastEdges(const JobData& before, const JobData& after,
                                const std::vector<PlacementRecord>& records) {
  const std::vector<int> sizes = SizesTaken(before, after);
  EdgeReach reach;
  for (std::size_t r = 0; r < records.size() && r < sizes.size(); ++r) {
    const double length = before.SheetLength(sizes[r]), height = before.SheetHeight(sizes[r]);
    const PlacementRecord& rec = records[r];
    for (int n = 1; n <= rec.UsedSlots(); ++n) {
      const double right = rec.RightX(n) - length, top = rec.TopY(n) - height;
      const double left = -rec.LeftX(n), bottom = -rec.BottomY(n);
      reach.furthest = std::max({reach.furthest, right, top, left, bottom});
      if (right > 1e-6 * length || top > 1e-6 * height || left > 1e-6 * length || bottom > 1e-6 * height)
        ++reach.pieces_past;
    }
  }
  return reach;
}

}  // namespace pw
