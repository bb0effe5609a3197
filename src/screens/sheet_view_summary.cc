/*
 * Builds the text of the summary view by printing the summary page into memory, splitting it into
 * lines and filtering them. The printed piece table is recognised by its heading and swapped for
 * rows built from the piece table itself. Banding lines are appended to the finished summary in a
 * separate step, which needs the book's sheets and must follow the setting of the summary lines,
 * since that replaces them.
 */
#include "screens/sheet_view_summary.h"

#include <algorithm>

#include "printing/banding_lines.h"
#include "printing/print_fields.h"
#include "printing/summary_page.h"
#include "records/banding_totals.h"
#include "records/format.h"

namespace pw {
namespace {

// Compared with a whole printed line, so spelling and blanks must be exactly those of the page;
// otherwise the printed table stays in the view.
constexpr char kPrintedTableHeading[] =
    "                Lenght        Height      Quantity        Area";

std::vector<std::string> PrintedLines(const RunSummary& summary, const JobData& job,
                                      bool fractional) {
  TextLineWriter out;
  // With one layout per page the page starts without a form feed of its own.
  PrintSummaryPage(out, summary, job, true, fractional);
  std::vector<std::string> lines;
  const std::string& text = out.Text();
  std::size_t at = 0;
  while (at < text.size()) {
    // Text ending in a line break gives no extra empty line, while two breaks in a row give one.
    // Without a final break, substr cuts the oversized count at the end of the text.
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

std::string Description(const JobData& job, int piece_no) {
  if (piece_no < 1 || piece_no > JobData::kPieceSizes) return {};
  return job.PieceDescription(piece_no);
}

void AppendUnplacedRows(std::vector<std::string>& lines, const PieceTable& pieces,
                        const JobData& job, bool fractional) {
  lines.push_back(" No.  Description              Length      Height  Quantity        Area");
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    const PieceEntry& p = pieces[i];
    if (p.Qty <= 0) continue;
    std::string description = Description(job, p.PieceNo > 0 ? p.PieceNo : i);
    // Pads or cuts to 20 characters so that the columns after it line up.
    description.resize(20, ' ');
    const std::string length = fractional ? FormatFraction(p.Length) : FormatFixed(p.Length, 8, 2);
    const std::string height = fractional ? FormatFraction(p.Height) : FormatFixed(p.Height, 8, 2);
    // Lengths and heights are filled up to 10 characters; a longer text, say 12, would give -2
    // blanks, which max turns into 0. The area is that of all the pieces: 3 of 20 by 10 give 600.
    lines.push_back(IntField(p.PieceNo > 0 ? p.PieceNo : i, 4) + "  " + description + "  " +
                    Blanks(std::max<int>(0, 10 - static_cast<int>(length.size()))) + length + "  " +
                    Blanks(std::max<int>(0, 10 - static_cast<int>(height.size()))) + height + "  " +
                    IntField(p.Qty, 8) + "  " + FormatFixed(p.Qty * p.Height * p.Length, 10, 2));
  }
}

}  // namespace

std::vector<std::string> SummaryViewLines(const RunSummary& summary, const JobData& job,
                                          bool fractional) {
  std::vector<std::string> lines;
  bool printed_rows = false;  // inside the printed table, which the numbered rows replace
  for (const std::string& line : PrintedLines(summary, job, fractional)) {
    // Drops the printed rows up to the first empty line, which ends the table and goes on through
    // the tests below.
    if (printed_rows && !line.empty()) continue;
    printed_rows = false;
    if (line == "\f") continue;
    // Leaves out empty lines at the start and those that follow another empty line.
    if (line.empty() && (lines.empty() || lines.back().empty())) continue;
    if (line == kPrintedTableHeading && summary.Pieces != nullptr) {
      AppendUnplacedRows(lines, *summary.Pieces, job, fractional);
      printed_rows = true;
      continue;
    }
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void AddBandingToSummary(SheetViewBook& book, const JobData& job, const PieceDetails& details,
                         bool fractional) {
  BandingCount count;
  // Each pattern counts once for itself and once for each extra sheet.
  for (const ViewedSheet& sheet : book.sheets)
    count.AddPattern(sheet.layout, sheet.ExtraSheets + 1);
  for (std::string& line : BandingLines(count.Totals(job, details), fractional))
    book.summary_lines.push_back(std::move(line));
}

}  // namespace pw
