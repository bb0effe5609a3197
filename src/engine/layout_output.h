#pragma once

#include "engine/piece_table.h"
#include "records/records.h"

namespace pw {

// The records a printing run reads; fixed for the whole run except the stock
// counts of `job`, which the run decrements as it takes sheets.
struct LayoutContext {
  const JobData& job;  // piece descriptions, MaterialCost, CostBasis
  const MessageSet& messages;  // notes for the layout pages
  const OperationParameters& params;  // OneLayoutPerPage, PrintSummary, ...
};

// One cutting pattern as the sheet page prints it.
struct SheetPattern {
  int SheetNo = 0;  // number of the first physical sheet cut with this pattern
  int CurSize = 0;  // stock size 1..6
  double SheetLength = 0;  // the stock size as entered
  double SheetHeight = 0;
  double CurLength = 0;  // the enlarged (x 1.001) dimensions the layout was made in
  double CurHeight = 0;
  int ExtraSheets = 0;  // further sheets cut with this pattern; 0 until the repeats are counted
  double BestUsedArea = 0;  // sum of the pieces' areas as the search computed it
  double SheetEfficiency = 0;  // 100 x BestUsedArea / the true sheet area; 0 before it is known
  const PlacementRecord* BestLayout = nullptr;  // edges as stored, slots 1..n used
};

// Run totals for the summary page.
struct RunSummary {
  int SheetNo = 0;  // sheets laid out, repeats included
  double EfficiencySum = 0;  // sum of (ExtraSheets + 1) x SheetEfficiency
  double SheetEfficiency = 0;  // of the last pattern (0 when no sheet was laid out)
  int PiecesLeft = 0;  // sum of Qty[1..48] at the end
  double CostBySheets = 0;
  double CostByPieces = 0;
  const PieceTable* Pieces = nullptr;  // as the run left it (turns included); Qty = pieces not placed
};

// Everything a printing run prints, in the order the run calls it. For each
// pattern: SheetHeading, RepeatLine (only when ExtraSheets >= 1), PartList,
// PageNotes, PageEnd. After the last pattern (or none): SummaryPage, only when
// the run prints and PrintSummary is on. "Screen Output" uses a sink that
// prints nothing.
class LayoutOutput {
 public:
  virtual ~LayoutOutput() = default;

  // Right after SheetNo has been advanced; ExtraSheets and SheetEfficiency are
  // not known yet (both 0).
  virtual void SheetHeading(const LayoutContext& ctx, const SheetPattern& sheet) = 0;
  // "There are N sheets of this cutting pattern required"; ExtraSheets >= 1.
  virtual void RepeatLine(const LayoutContext& ctx, const SheetPattern& sheet) = 0;
  // The drawing, the part list and the efficiency line.
  virtual void PartList(const LayoutContext& ctx, const SheetPattern& sheet) = 0;
  // The notes meant for layout pages (placement 1 or 2).
  virtual void PageNotes(const LayoutContext& ctx) = 0;
  // Form feed when OneLayoutPerPage is on, otherwise three empty lines.
  virtual void PageEnd(const LayoutContext& ctx) = 0;
  virtual void SummaryPage(const LayoutContext& ctx, const RunSummary& summary) = 0;
};

// "Screen Output": the run computes and records but prints nothing.
class SilentLayoutOutput final : public LayoutOutput {
 public:
  void SheetHeading(const LayoutContext&, const SheetPattern&) override {}
  void RepeatLine(const LayoutContext&, const SheetPattern&) override {}
  void PartList(const LayoutContext&, const SheetPattern&) override {}
  void PageNotes(const LayoutContext&) override {}
  void PageEnd(const LayoutContext&) override {}
  void SummaryPage(const LayoutContext&, const RunSummary&) override {}
};

}  // namespace pw
