#pragma once

#include <vector>

#include "engine/layout_output.h"
#include "records/records.h"

namespace pw {

// One cutting pattern of a run, kept for its drawing.
struct DrawnPattern {
  int SheetNo = 0;  // first physical sheet cut with the pattern
  int ExtraSheets = 0;  // further sheets cut with it
  int CurSize = 0;  // stock size 1..6
  double SheetLength = 0;  // the stock size as entered
  double SheetHeight = 0;
  double CurLength = 0;  // the enlarged dimensions the layout was made in
  double CurHeight = 0;
  double SheetEfficiency = 0;  // as the sheet page prints it
  PlacementRecord Layout;  // the record written for each of its sheets
};

// Passes every page of a printing run on to `next` and keeps each pattern
// as the part list receives it (its repeats and efficiency known by then).
class PatternRecorder final : public LayoutOutput {
 public:
  explicit PatternRecorder(LayoutOutput& next) : next_(next) {}

  void SheetHeading(const LayoutContext& ctx, const SheetPattern& sheet) override {
    next_.SheetHeading(ctx, sheet);
  }
  void RepeatLine(const LayoutContext& ctx, const SheetPattern& sheet) override {
    next_.RepeatLine(ctx, sheet);
  }
  void PartList(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void PageNotes(const LayoutContext& ctx) override { next_.PageNotes(ctx); }
  void PageEnd(const LayoutContext& ctx) override { next_.PageEnd(ctx); }
  void SummaryPage(const LayoutContext& ctx, const RunSummary& summary) override {
    next_.SummaryPage(ctx, summary);
  }

  const std::vector<DrawnPattern>& Patterns() const { return patterns_; }

 private:
  LayoutOutput& next_;
  std::vector<DrawnPattern> patterns_;
};

}  // namespace pw
