/*
 * Writes a cut list's change into a job's numbered slots: the piece slots are all rewritten, the
 * stock and settings only where the change holds them, and the pieces are put in order at the end.
 */
#include "cutlist/job_change.h"

#include <algorithm>

#include "records/piece_order.h"

namespace pw::cutlist {

bool PieceSize::HasDetails() const {
  return keeps_direction || !part_code.empty() ||
         std::any_of(bands.begin(), bands.end(), [](const std::string& b) { return !b.empty(); });
}

void ApplyJobChange(const JobChange& change, JobData& job, PieceDetails* details) {
  if (details) details->Clear();
  for (int i = 1; i <= JobData::kPieceSizes; ++i) {
    // Slots count from 1 and the list from 0: with 3 pieces, slot 3 takes pieces[2], and slot 4
    // onwards gets a default PieceSize, which clears what the job held there.
    const bool given = static_cast<std::size_t>(i) <= change.pieces.size();
    const PieceSize piece = given ? change.pieces[i - 1] : PieceSize{};
    job.SetPieceLength(i, piece.length);
    job.SetPieceHeight(i, piece.height);
    job.SetPieceQuantity(i, static_cast<std::int16_t>(piece.quantity));
    // No bytes of an earlier description stay behind the new one.
    job.SetPieceDescription(i, std::string(JobData::kDescriptionLength, '\0'));
    job.SetPieceDescription(i, piece.description);
    if (!details || i > PieceDetails::kPieces) continue;
    details->SetKeepsDirection(i, piece.keeps_direction);
    for (PieceEdge e : kPieceEdges)
      details->SetBand(i, e, piece.bands[static_cast<std::size_t>(e)]);
    details->SetPartCode(i, piece.part_code);
  }
  // An empty stock list still clears every sheet size; only an absent one leaves the stock alone.
  if (change.stock) {
    for (int k = 1; k <= JobData::kSheetSizes; ++k) {
      const bool given = static_cast<std::size_t>(k) <= change.stock->size();
      const StockSize sheet = given ? (*change.stock)[k - 1] : StockSize{};
      job.SetSheetLength(k, sheet.length);
      job.SetSheetHeight(k, sheet.height);
      job.SetSheetQuantity(k, static_cast<std::int16_t>(sheet.quantity));
    }
    NormaliseSheet(job);
  }
  if (change.saw_kerf) job.SetSawKerf(*change.saw_kerf);
  if (change.material_cost) job.SetMaterialCost(*change.material_cost);
  if (change.cost_basis) job.SetCostBasis(static_cast<std::int16_t>(*change.cost_basis));
  // Comes last, once all slots are filled, and takes the details too, as they belong to their
  // pieces by slot number.
  OrderPiecesByArea(job, details);
}

}  // namespace pw::cutlist
