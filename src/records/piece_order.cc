#include "records/piece_order.h"

namespace pw {

void NormaliseSheet(JobData& job) {
  if (job.SheetLength(1) < job.SheetHeight(1)) {
    const double length = job.SheetLength(1);
    job.SetSheetLength(1, job.SheetHeight(1));
    job.SetSheetHeight(1, length);
  }
}

void OrderPiecesByArea(JobData& job) {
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
    if (j > 0) job.SwapPieces(s, j);
  }
}

}  // namespace pw
