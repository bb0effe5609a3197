#pragma once

#include "engine/piece_table.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// The records a printing run reads; fixed for the whole run except the stock
// counts of `job`, which the run decrements as it takes sheets.
struct LayoutContext {
  const JobData& job;                 // piece descriptions, MaterialCost, CostBasis
  const MessageSet& messages;         // notes for the layout pages
  const OperationParameters& params;  // OneLayoutPerPage, PrintSummary, ...
  double EdgeTrim = 0;                // taken off every edge of a stock sheet before its first cut
  const PieceDetails* details = nullptr;  // grain, bands and part codes; none for a job without
};

// One cutting pattern of a run, as the sheet page prints it.
struct SheetPattern {
  int SheetNo = 0;         // number of the first physical sheet cut with this pattern
  int CurSize = 0;         // stock size 1..6
  double SheetLength = 0;  // the stock size as entered
  double SheetHeight = 0;
  double CurLength = 0;  // the enlarged (x 1.001) dimensions the sheet is drawn in
  double CurHeight = 0;
  int ExtraSheets = 0;         // further sheets cut with this pattern
  double BestUsedArea = 0;     // sum of the pieces' areas as the search computed it
  double SheetEfficiency = 0;  // 100 x BestUsedArea / the true sheet area
  const PlacementRecord* BestLayout = nullptr;  // edges as stored, slots 1..n used
  double EdgeTrim = 0;                          // the run's, the pieces lie inside it
};

// Run totals for the summary page.
struct RunSummary {
  int SheetNo = 0;             // sheets laid out, repeats included
  double EfficiencySum = 0;    // sum of (ExtraSheets + 1) x SheetEfficiency
  double SheetEfficiency = 0;  // of the last pattern (0 when no sheet was laid out)
  int PiecesLeft = 0;          // sum of Qty[1..48] at the end
  double CostBySheets = 0;
  double CostByPieces = 0;
  const PieceTable* Pieces =
      nullptr;  // as the run left it (turns included); Qty = pieces not placed
};

// What a run tells of its work: every pattern in the order it was found,
// with its repeats and efficiency, then the run's totals. Every run tells
// all of it; the sink decides what becomes of it (the printed pages, or
// nothing for "Screen Output").
class LayoutOutput {
 public:
  virtual ~LayoutOutput() = default;

  // Before the pattern's sheets are recorded and before the pause after it.
  virtual void PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) = 0;
  // After the placement file is closed.
  virtual void RunDone(const LayoutContext& ctx, const RunSummary& summary) = 0;
};

// "Screen Output": the run computes and records but prints nothing.
class SilentLayoutOutput final : public LayoutOutput {
 public:
  void PatternFound(const LayoutContext&, const SheetPattern&) override {}
  void RunDone(const LayoutContext&, const RunSummary&) override {}
};

// Tells both sinks everything, `first` first: one run, two kinds of pages.
class BothLayoutOutputs final : public LayoutOutput {
 public:
  BothLayoutOutputs(LayoutOutput& first, LayoutOutput& second) : first_(first), second_(second) {}
  void PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) override {
    first_.PatternFound(ctx, sheet);
    second_.PatternFound(ctx, sheet);
  }
  void RunDone(const LayoutContext& ctx, const RunSummary& summary) override {
    first_.RunDone(ctx, summary);
    second_.RunDone(ctx, summary);
  }

 private:
  LayoutOutput& first_;
  LayoutOutput& second_;
};

}  // namespace pw
