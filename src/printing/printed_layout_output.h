#pragma once

#include "engine/layout_output.h"
#include "printing/line_writer.h"

namespace pw {

// The sink of a printing layout run ("Printer & Screen Output"): every page
// goes to the line writer as the printer is to receive it. For each pattern
// the heading, the repeat line (when it is cut on further sheets), the
// drawing with the part list, the notes and the page end; at the end the
// summary page when PrintSummary is on.
class PrintedLayoutOutput final : public LayoutOutput {
 public:
  // fractional: the FractionalFormat of the run.
  PrintedLayoutOutput(LineWriter& out, bool fractional) : out_(out), fractional_(fractional) {}

  void PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void RunDone(const LayoutContext& ctx, const RunSummary& summary) override;

 private:
  LineWriter& out_;
  bool fractional_;
};

}  // namespace pw
