/*
 * Keeps a run's totals and passes its patterns to the output, the placement file and the watcher.
 * Start clears the totals and opens the file, Emit adds one pattern, and Finish closes the file
 * before the totals go out.
 */
#include "engine/pattern_emitter.h"

#include <algorithm>

namespace pw {

int PiecesLeftIn(const PieceTable& pieces) {
  int left = 0;
  for (int i = 1; i <= kRunPieceSizes; ++i) left += std::max<int>(0, pieces[i].Qty);
  return left;
}

void PatternEmitter::Start() {
  summary_ = RunSummary{};
  io_.placements.Create();
}

void PatternEmitter::Emit(const FoundPattern& found) {
  const JobData& job = ctx_.job;
  const double sheet_area = job.SheetLength(found.CurSize) * job.SheetHeight(found.CurSize);
  SheetPattern sheet;
  // With 3 sheets counted so far, a pattern with 2 repeats is number 4, the total becomes 6 and
  // the next pattern is number 7.
  sheet.SheetNo = summary_.SheetNo + 1;
  sheet.CurSize = found.CurSize;
  sheet.SheetLength = job.SheetLength(found.CurSize);
  sheet.SheetHeight = job.SheetHeight(found.CurSize);
  sheet.CurLength = found.CurLength;
  sheet.CurHeight = found.CurHeight;
  sheet.ExtraSheets = found.ExtraSheets;
  sheet.BestUsedArea = found.UsedArea;
  sheet.SheetEfficiency = 100 * found.UsedArea / sheet_area;
  sheet.BestLayout = found.Layout;
  sheet.EdgeTrim = ctx_.EdgeTrim;

  const int sheets = found.ExtraSheets + 1;
  const double cost = job.MaterialCost();
  summary_.SheetNo += sheets;
  summary_.SheetEfficiency = sheet.SheetEfficiency;
  summary_.CostBySheets += sheets * cost * sheet_area;
  summary_.CostByPieces += sheets * cost * found.CostedArea;
  // Weighted by sheets, so that dividing by SheetNo gives the mean: 3 sheets at 90 and 1 at 70
  // make 340, or 85.
  summary_.EfficiencySum += sheets * sheet.SheetEfficiency;

  io_.output.PatternFound(ctx_, sheet);
  for (int n = 0; n < sheets; ++n) io_.placements.Append(*found.Layout);
  if (io_.watcher != nullptr) io_.watcher->PatternMade(sheet);
  if (ctx_.params.PauseAfterSheet()) io_.interaction.WaitAfterSheet();
}

void PatternEmitter::Finish(const PieceTable& pieces) {
  io_.placements.Close();
  summary_.PiecesLeft = PiecesLeftIn(pieces);
  // Kept as a pointer, so the table must outlive any use of it through the summary.
  summary_.Pieces = &pieces;
  io_.output.RunDone(ctx_, summary_);
  if (io_.watcher != nullptr) io_.watcher->RunEnded(summary_);
}

}  // namespace pw
