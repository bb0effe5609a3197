#pragma once

#include "engine/cut_sequence.h"
#include "engine/layout_output.h"
#include "printing/line_writer.h"

namespace pw {

// The sink of a printing layout run ("Printer & Screen Output"): every page
// goes to the line writer as the printer is to receive it. For each pattern
// the heading, the repeat line (when it is cut on further sheets), the
// drawing with the part list, the notes and the page end; at the end the
// summary page when PrintSummary is on. With the cut sequence printed,
// each sheet page is followed by a page of its cuts, and the summary page
// ends with the job's cut totals.
class PrintedLayoutOutput final : public LayoutOutput {
 public:
  // fractional: the FractionalFormat of the run.
  PrintedLayoutOutput(LineWriter& out, bool fractional, bool print_cuts = false)
      : out_(out), fractional_(fractional), print_cuts_(print_cuts) {}

  void PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void RunDone(const LayoutContext& ctx, const RunSummary& summary) override;

 private:
  LineWriter& out_;
  bool fractional_;
  bool print_cuts_;
  JobCutTotals job_cuts_;
};

}  // namespace pw
