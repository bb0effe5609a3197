/*
 * Swaps job data in place: the two sides within a sheet size, and whole piece sizes between
 * positions, with optional details following each piece swap so both stay indexed alike.
 */
#include "records/piece_order.h"

namespace pw {

namespace {

void LongerSideFirst(JobData& job, int k) {
  if (job.SheetLength(k) < job.SheetHeight(k)) {
    const double length = job.SheetLength(k);
    job.SetSheetLength(k, job.SheetHeight(k));
    job.SetSheetHeight(k, length);
  }
}

}  // namespace

void NormaliseSheet(JobData& job) { LongerSideFirst(job, 1); }

void NormaliseSheets(JobData& job) {
  for (int k = 1; k <= JobData::kSheetSizes; ++k) LongerSideFirst(job, k);
}

void OrderPiecesByArea(JobData& job, PieceDetails* details) {
  constexpr int kOrdered = JobData::kPieceSizes - 1;
  for (int s = 1; s <= kOrdered; ++s) {
    double best = 0;
    int j = 0;
    for (int t = s; t <= kOrdered; ++t) {
      const double area = job.PieceHeight(t) * job.PieceLength(t);
      if (job.PieceQuantity(t) > 0 && area > best) {
        best = area;
        j = t;
      }
    }
    // Nothing from s on has both a quantity and a positive area, so these sizes stay put. Zero can
    // mean "none found" because positions count from 1.
    if (j == 0) continue;
    job.SwapPieces(s, j);
    if (details) details->SwapPieces(s, j);
  }
}

}  // namespace pw
