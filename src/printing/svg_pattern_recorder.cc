/*
 * Copies each pattern as the run reports it, so that it can be drawn later, and then tells the
 * next output.
 */
#include "printing/svg_pattern_recorder.h"

namespace pw {

DrawnPattern DrawnPatternOf(const LayoutContext& ctx, const SheetPattern& sheet) {
  DrawnPattern p;
  p.SheetNo = sheet.SheetNo;
  p.ExtraSheets = sheet.ExtraSheets;
  p.CurSize = sheet.CurSize;
  p.SheetLength = sheet.SheetLength;
  p.SheetHeight = sheet.SheetHeight;
  p.CurLength = sheet.CurLength;
  p.CurHeight = sheet.CurHeight;
  p.SheetEfficiency = sheet.SheetEfficiency;
  // Without a best layout the placements stay as a default PlacementRecord has them.
  if (sheet.BestLayout != nullptr) p.Layout = *sheet.BestLayout;
  p.Cuts = CutSequenceOf(sheet, ctx.job.SawKerf());
  return p;
}

void PatternRecorder::PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) {
  patterns_.push_back(DrawnPatternOf(ctx, sheet));
  next_.PatternFound(ctx, sheet);
}

}  // namespace pw
