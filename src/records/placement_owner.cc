/*
 * Compares two jobs value by value with exact equality, no tolerance, up to the first difference.
 * Sizes with no quantity count too: a changed length on one still makes the jobs differ.
 */
#include "records/placement_owner.h"

namespace pw {

bool LaysOutAlike(const JobData& a, const JobData& b) {
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    if (a.SheetLength(k) != b.SheetLength(k) || a.SheetHeight(k) != b.SheetHeight(k)) return false;
  }
  if (a.SawKerf() != b.SawKerf()) return false;
  for (int i = 1; i <= JobData::kPieceSizes; ++i) {
    if (a.PieceLength(i) != b.PieceLength(i) || a.PieceHeight(i) != b.PieceHeight(i) ||
        a.PieceQuantity(i) != b.PieceQuantity(i)) {
      return false;
    }
  }
  return true;
}

}  // namespace pw
