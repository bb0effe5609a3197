/*
 * Writes one sheet pattern's cut list page through a LineWriter and words the totals line for the
 * whole job. The cut wording comes from the cut_list_text functions, and the caller must end the
 * page.
 */
#include "printing/cut_list_page.h"

#include <string>

#include "printing/cut_list_text.h"

namespace pw {

void PrintCutListPage(LineWriter& out, int sheet_no, int extra_sheets, const CutSequence& cuts,
                      bool fractional) {
  out.Line();
  out.Line("   Cut sequence for sheet number  " + std::to_string(sheet_no));
  out.Line();
  // The pattern repeats on consecutive sheets: sheet 3 with 2 extra sheets prints "3 to 5".
  if (extra_sheets >= 1) {
    out.Line("   The same cuts on sheets " + std::to_string(sheet_no) + " to " +
             std::to_string(sheet_no + extra_sheets));
    out.Line();
  }
  for (const std::string& line : CutListLines(cuts, fractional)) out.Line(line);
  // Without cuts, CutListLines has already given the failure text, so there are no totals to
  // print.
  if (cuts.Cuttable()) {
    out.Line();
    out.Line("Sheet totals: " + CutTotalsText(cuts.Totals, fractional));
  }
  out.EmptyLines(2);
}

std::string JobCutTotalsLine(const JobCutTotals& job, bool fractional) {
  std::string line = "Cut totals for the job: " + CutTotalsText(job.Totals, fractional);
  if (job.SheetsWithoutCuts > 0)
    line += "; " + std::to_string(job.SheetsWithoutCuts) +
            (job.SheetsWithoutCuts == 1 ? " sheet has" : " sheets have") + " no cut list";
  return line;
}

}  // namespace pw
