#pragma once

#include "engine/layout_output.h"
#include "engine/layout_ports.h"
#include "engine/piece_table.h"

namespace pw {

// Pieces still to place: the sum of Qty[1..48], none counted below zero.
int PiecesLeftIn(const PieceTable& pieces);

// One pattern as a run has found it, with the stock and the pieces of all
// its sheets already taken.
struct FoundPattern {
  int CurSize = 0;       // stock size 1..6
  double CurLength = 0;  // the enlarged dimensions the sheet is drawn in
  double CurHeight = 0;
  int ExtraSheets = 0;    // further sheets cut with it
  double UsedArea = 0;    // the pieces' area the efficiency is worked from
  double CostedArea = 0;  // the pieces' area the cost by pieces is charged for
  const PlacementRecord* Layout = nullptr;
};

// The one way a run tells its work: the placement file opened at the
// start; for each pattern its sheet numbers and the run's totals brought
// up to date, the pattern told to the output, one record per physical
// sheet and the pause after it when asked for; at the end the file closed
// and the totals told.
class PatternEmitter {
 public:
  PatternEmitter(const LayoutContext& ctx, const LayoutRunPorts& ports) : ctx_(ctx), io_(ports) {}

  void Start();
  void Emit(const FoundPattern& found);
  // `pieces` as the run leaves them; the summary points at them.
  void Finish(const PieceTable& pieces);

  const RunSummary& Summary() const { return summary_; }

 private:
  LayoutContext ctx_;
  LayoutRunPorts io_;
  RunSummary summary_{};
};

}  // namespace pw
