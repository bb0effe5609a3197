#pragma once

#include "engine/layout_output.h"
#include "printing/line_writer.h"

namespace pw {

// The sink of a printing layout run ("Printer & Screen Output"): every page
// goes to the line writer as the printer is to receive it.
class PrintedLayoutOutput final : public LayoutOutput {
 public:
  // fractional: the FractionalFormat of the run.
  PrintedLayoutOutput(LineWriter& out, bool fractional) : out_(out), fractional_(fractional) {}

  void SheetHeading(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void RepeatLine(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void PartList(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void PageNotes(const LayoutContext& ctx) override;
  void PageEnd(const LayoutContext& ctx) override;
  void SummaryPage(const LayoutContext& ctx, const RunSummary& summary) override;

 private:
  LineWriter& out_;
  bool fractional_;
};

}  // namespace pw
