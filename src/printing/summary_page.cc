/*
 * Prints the closing page of a run from the totals in RunSummary. The sheet count comes first,
 * then the material shares, the unplaced pieces, the cost and the caller's closing lines, with a
 * form feed at the end. Sections without data are left out.
 */
#include "printing/summary_page.h"

#include <string>

#include "printing/print_fields.h"
#include "records/format.h"

namespace pw {

namespace {

void PrintPiecesNotUsed(LineWriter& out, const PieceTable& pieces, bool fractional) {
  out.Line("There is not enough material to complete the sheet layout");
  out.EmptyLines(2);
  out.Line("The following cut size pieces were not used");
  out.Line();
  out.Line("                Lenght        Height      Quantity        Area");
  // The piece table is read from index 1, as piece sizes are numbered.
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    const PieceEntry& p = pieces[i];
    if (p.Qty <= 0) continue;
    // The area covers all the pieces left of this size: 3 pieces of 10 by 20 give 600.00.
    const double area = p.Qty * p.Height * p.Length;
    if (fractional) {
      out.Line(Blanks(16) + FormatFraction(p.Length) + Blanks(5) + FormatFraction(p.Height) +
               Blanks(4) + IntField(p.Qty, 3) + Blanks(6) + FormatFixed(area, 11, 2));
    } else {
      out.Line(Blanks(14) + FormatFixed(p.Length, 8, 2) + Blanks(7) + FormatFixed(p.Height, 8, 2) +
               Blanks(11) + IntField(p.Qty, 3) + Blanks(9) + FormatFixed(area, 11, 2));
    }
  }
  out.Line();
}

}  // namespace

void PrintSummaryPage(LineWriter& out, const RunSummary& summary, const JobData& job,
                      bool one_layout_per_page, bool fractional,
                      std::span<const std::string> closing_lines) {
  // With one layout per page, PrintPageEnd has already sent a form feed after the last sheet, and
  // another would add a blank page.
  if (!one_layout_per_page) out.FormFeed();
  out.EmptyLines(8);
  out.Line("                            Summary Page");
  out.EmptyLines(5);
  // A run that laid out no sheet says so rather than claiming one sheet.
  if (summary.SheetNo != 1) {
    out.Line("A total of " + IntField(summary.SheetNo, 2) +
             " sheets of raw material were used for this job");
  } else {
    out.Line(" 1 sheet of raw material was used for this job");
  }
  out.Line();
  // The shares are printed only for several sheets, which also keeps the division away from zero.
  // An EfficiencySum of 170 over 2 sheets gives 85.0%.
  if (summary.SheetNo > 1) {
    out.Line(FormatFixed(summary.EfficiencySum / summary.SheetNo, 4, 1) +
             "% of the total sheet material was used.");
    out.Line();
    out.Line(FormatFixed(summary.SheetEfficiency, 4, 1) +
             " % of the sheet material was used in the last layout pattern");
  }
  // Pieces may be null even when some are left, so both tests must hold before it is dereferenced.
  if (summary.PiecesLeft > 0 && summary.Pieces != nullptr) {
    PrintPiecesNotUsed(out, *summary.Pieces, fractional);
  }
  out.Line();
  // A material cost of zero or less prints no cost line.
  if (job.MaterialCost() > 0) {
    // Any basis other than kSheets is reported as the cost by piece sizes.
    if (job.CostBasis() == static_cast<std::int16_t>(CostBasisCode::kSheets)) {
      out.Line("The total material cost, based on the number of sheets used is $" +
               FormatFixed(summary.CostBySheets, 8, 2));
    } else {
      out.Line("The total material cost, based on the piece sizes is $" +
               FormatFixed(summary.CostByPieces, 8, 2));
    }
  }
  for (const std::string& line : closing_lines) out.Line(line);
  out.FormFeed();
}

}  // namespace pw
