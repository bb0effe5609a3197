#include "printing/printed_layout_output.h"

#include "printing/sheet_page.h"
#include "printing/summary_page.h"

namespace pw {

void PrintedLayoutOutput::SheetHeading(const LayoutContext&, const SheetPattern& sheet) {
  PrintSheetHeader(out_, sheet.SheetNo, sheet.SheetLength, sheet.SheetHeight, fractional_);
}

void PrintedLayoutOutput::RepeatLine(const LayoutContext&, const SheetPattern& sheet) {
  PrintRepeatLine(out_, sheet.ExtraSheets);
}

void PrintedLayoutOutput::PartList(const LayoutContext& ctx, const SheetPattern& sheet) {
  static const PlacementRecord kEmpty{};
  PrintPartList(out_, sheet.BestLayout ? *sheet.BestLayout : kEmpty, sheet.CurLength,
                sheet.CurHeight, sheet.SheetEfficiency, ctx.job, fractional_);
}

void PrintedLayoutOutput::PageNotes(const LayoutContext& ctx) { PrintLayoutNotes(out_, ctx.messages); }

void PrintedLayoutOutput::PageEnd(const LayoutContext& ctx) {
  PrintPageEnd(out_, ctx.params.OneLayoutPerPage());
}

void PrintedLayoutOutput::SummaryPage(const LayoutContext& ctx, const RunSummary& summary) {
  PrintSummaryPage(out_, summary, ctx.job, ctx.params.OneLayoutPerPage(), fractional_);
}

}  // namespace pw
