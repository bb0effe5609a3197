#pragma once

#include <vector>

#include "engine/cut_sequence.h"
#include "engine/layout_output.h"
#include "records/records.h"

namespace pw {

// One cutting pattern of a run, kept for its drawing.
struct DrawnPattern {
  int SheetNo = 0;         // first physical sheet cut with the pattern
  int ExtraSheets = 0;     // further sheets cut with it
  int CurSize = 0;         // stock size 1..6
  double SheetLength = 0;  // the stock size as entered
  double SheetHeight = 0;
  double CurLength = 0;  // the enlarged dimensions the layout was made in
  double CurHeight = 0;
  double SheetEfficiency = 0;  // as the sheet page prints it
  PlacementRecord Layout;      // the record written for each of its sheets
  CutSequence Cuts;            // on its stock size, with the run's edge trim
};

// The pattern as the run told it, its placements copied and its cuts worked out.
DrawnPattern DrawnPatternOf(const LayoutContext& ctx, const SheetPattern& sheet);

// Passes everything a run tells on to `next` and keeps each pattern.
class PatternRecorder final : public LayoutOutput {
 public:
  explicit PatternRecorder(LayoutOutput& next) : next_(next) {}

  void PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void RunDone(const LayoutContext& ctx, const RunSummary& summary) override {
    next_.RunDone(ctx, summary);
  }

  const std::vector<DrawnPattern>& Patterns() const { return patterns_; }

 private:
  LayoutOutput& next_;
  std::vector<DrawnPattern> patterns_;
};

}  // namespace pw
