/*
 * Receives the events of a layout run and prints them as pages in the order the run reports them.
 * Each PatternFound adds to job_cuts_ when cuts are printed, and RunDone words that sum, so it has
 * to come after the last pattern.
 */
#include "printing/printed_layout_output.h"

#include "printing/cut_list_page.h"
#include "printing/sheet_page.h"
#include "printing/summary_page.h"

namespace pw {

void PrintedLayoutOutput::PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) {
  // Used for a pattern without a BestLayout, which still gets its page.
  static const PlacementRecord kEmpty{};
  PrintSheetHeader(out_, sheet.SheetNo, sheet.SheetLength, sheet.SheetHeight, fractional_);
  if (sheet.ExtraSheets >= 1) PrintRepeatLine(out_, sheet.ExtraSheets);
  PrintPartList(out_, sheet.BestLayout ? *sheet.BestLayout : kEmpty, sheet.CurLength,
                sheet.CurHeight, sheet.SheetEfficiency, ctx.job, fractional_);
  PrintLayoutNotes(out_, ctx.messages);
  PrintPageEnd(out_, ctx.params.OneLayoutPerPage());
  if (!print_cuts_) return;
  const CutSequence cuts = CutSequenceOf(sheet, ctx.job.SawKerf());
  // The pattern counts once for each sheet cut alike, itself included: 2 extra sheets give 3.
  job_cuts_.Add(cuts, sheet.ExtraSheets + 1);
  PrintCutListPage(out_, sheet.SheetNo, sheet.ExtraSheets, cuts, fractional_);
  PrintPageEnd(out_, ctx.params.OneLayoutPerPage());
}

void PrintedLayoutOutput::RunDone(const LayoutContext& ctx, const RunSummary& summary) {
  if (!ctx.params.PrintSummary()) return;
  std::vector<std::string> closing;
  // The empty text prints as an empty line above the totals.
  if (print_cuts_) closing = {"", JobCutTotalsLine(job_cuts_, fractional_)};
  PrintSummaryPage(out_, summary, ctx.job, ctx.params.OneLayoutPerPage(), fractional_, closing);
}

}  // namespace pw
