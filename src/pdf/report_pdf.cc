/*
 * Runs the printed report's page routines into PageLines buffers and sets their lines on the PDF
 * canvas, in the order the calls come. PatternFound draws a pattern and also adds its cuts and
 * banding to running totals, which RunDone turns into the summary's closing lines. RunDone
 * therefore has to follow the last pattern, and Finish has to follow RunDone.
 */
#include "pdf/report_pdf.h"

#include "pdf/page_lines.h"
#include "pdf/page_text.h"
#include "pdf/pattern_page.h"
#include "printing/banding_lines.h"
#include "printing/cover_page.h"
#include "printing/cut_list_page.h"
#include "printing/sheet_page.h"
#include "printing/summary_page.h"
#include "printing/svg_pattern_recorder.h"

namespace pw {

namespace {

void AddWrittenPages(PdfCanvas& canvas, Paper paper, const PageLines& written) {
  for (const PageLines::Page& page : written.Pages())
    AddTextPages(canvas, PortraitSize(paper), page);
}

// The run's details when they say anything: a job without is drawn as ever.
const PieceDetails* DetailsToDraw(const LayoutContext& ctx) {
  return ctx.details != nullptr && ctx.details->HasAny() ? ctx.details : nullptr;
}

}  // namespace

PdfReport::PdfReport(Paper paper, bool fractional, const std::string& title, bool print_cuts)
    : paper_(paper), fractional_(fractional), print_cuts_(print_cuts), canvas_(title) {}

void PdfReport::Cover(const CompanyInfo& company, const CustomerInfo& customer, const JobData& job,
                      const MessageSet& messages, const DateTime& now) {
  PageLines cover;
  PrintCover(cover, company, customer, job, messages, fractional_, now);
  AddWrittenPages(canvas_, paper_, cover);
}

void PdfReport::PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) {
  // The part list, the totals and the drawing all read this one pattern, so they describe the same
  // pieces and cuts.
  const DrawnPattern pattern = DrawnPatternOf(ctx, sheet);
  PageLines above, below;
  PrintSheetHeader(above, sheet.SheetNo, sheet.SheetLength, sheet.SheetHeight, fractional_);
  // ExtraSheets counts the sheets after the first: a pattern used once has 0 and gets no repeat
  // line.
  if (sheet.ExtraSheets >= 1) PrintRepeatLine(above, sheet.ExtraSheets);
  PrintPieceList(below, pattern.Layout, sheet.SheetEfficiency, ctx.job, fractional_);
  PrintLayoutNotes(below, ctx.messages);
  if (print_cuts_) {
    // With ExtraSheets 2 the pattern's cuts count three times, for the first sheet and its two
    // repeats; the banding below is multiplied the same way.
    job_cuts_.Add(pattern.Cuts, sheet.ExtraSheets + 1);
    PrintCutListPage(below, sheet.SheetNo, sheet.ExtraSheets, pattern.Cuts, fractional_);
  }
  banding_.AddPattern(pattern.Layout, sheet.ExtraSheets + 1);
  AddPatternPages(canvas_, paper_, pattern, ctx.job, fractional_, print_cuts_, above.Current(),
                  below.Current(), DetailsToDraw(ctx));
}

void PdfReport::RunDone(const LayoutContext& ctx, const RunSummary& summary) {
  // Without a summary page the totals gathered so far are not printed anywhere.
  if (!ctx.params.PrintSummary()) return;
  PageLines page;
  // Every page of its own already: no form feed before the summary.
  std::vector<std::string> closing;
  if (print_cuts_) closing = {"", JobCutTotalsLine(job_cuts_, fractional_)};
  // The banding counted per pattern can only be totalled against the job's details, so a run
  // without them gets no banding lines.
  if (ctx.details != nullptr)
    for (std::string& line : BandingLines(banding_.Totals(ctx.job, *ctx.details), fractional_))
      closing.push_back(std::move(line));
  PrintSummaryPage(page, summary, ctx.job, true, fractional_, closing);
  AddWrittenPages(canvas_, paper_, page);
}

}  // namespace pw
