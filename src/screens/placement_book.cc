/*
 * Rebuilds a sheet view book from stored placement records and the job. BookFromPlacements walks
 * the records once, in order: it finds a stock size for each, folds the record into the sheet
 * before it or appends a new sheet, and adds to the totals. The size found is where the next
 * record's search starts, so the order of the records matters. The quantities the job asks for are
 * counted down piece by piece, and what is left goes into the summary.
 */
#include "screens/placement_book.h"

#include <algorithm>

#include "engine/piece_table.h"
#include "screens/sheet_view_summary.h"

namespace pw {
namespace {

// A piece may reach a thousandth past the sheet and still count as held: a length of 2440 accepts
// up to 2442.44.
constexpr double kEnlargement = 1.001;

bool Holds(const JobData& job, int size, const PlacementRecord& record) {
  const double length = job.SheetLength(size);
  const double height = job.SheetHeight(size);
  // Without this test a record with no used slots would be held by a size that has no measures.
  if (!(length > 0) || !(height > 0)) return false;
  const int used = record.UsedSlots();
  for (int n = 1; n <= used; ++n) {
    if (record.RightX(n) > length * kEnlargement || record.TopY(n) > height * kEnlargement)
      return false;
  }
  return true;
}

// The stock size of a record: the first from `from` on that holds it, else
// the first that does at all; 0 when none does (a job changed since the run,
// or not the job of the file).
int SizeOf(const JobData& job, int from, const PlacementRecord& record) {
  for (int k = from; k <= JobData::kSheetSizes; ++k)
    if (Holds(job, k, record)) return k;
  for (int k = 1; k < from; ++k)
    if (Holds(job, k, record)) return k;
  return 0;
}

// How far the pieces reach: the sheet they are drawn on when no stock size
// holds them.
void Extent(const PlacementRecord& record, double& length, double& height) {
  length = 0;
  height = 0;
  const int used = record.UsedSlots();
  for (int n = 1; n <= used; ++n) {
    length = std::max(length, record.RightX(n));
    height = std::max(height, record.TopY(n));
  }
}

double PieceArea(const PlacementRecord& record) {
  double area = 0;
  const int used = record.UsedSlots();
  for (int n = 1; n <= used; ++n)
    area += (record.TopY(n) - record.BottomY(n)) * (record.RightX(n) - record.LeftX(n));
  return area;
}

}  // namespace

SheetViewBook BookFromPlacements(const std::vector<PlacementRecord>& records, const JobData& job,
                                 bool fractional, double edge_trim) {
  SheetViewBook book;
  book.kerf = std::max(0.0, job.SawKerf());
  RunSummary summary;
  PieceTable pieces{};
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    pieces[i] = PieceEntry{job.PieceLength(i), job.PieceHeight(i),
                           static_cast<std::int16_t>(std::max<int>(0, job.PieceQuantity(i))),
                           static_cast<std::int16_t>(i)};
  }
  const double cost = job.MaterialCost();
  int size = 1;
  for (std::size_t r = 0; r < records.size(); ++r) {
    const PlacementRecord& record = records[r];
    const int found = SizeOf(job, size, record);
    // When no size holds the record, size stays as it was, so the next search starts from the last
    // one found.
    if (found > 0) size = found;
    const double sheet_area = found > 0 ? job.SheetLength(size) * job.SheetHeight(size) : 0;
    const double piece_area = PieceArea(record);
    const double efficiency = sheet_area > 0 ? 100 * piece_area / sheet_area : 0;
    // Only neighbours are compared: A, A, B, A makes three sheets, the first with one extra. An
    // equal record also finds the same stock size, as its search starts there.
    if (r > 0 && record == records[r - 1] && !book.sheets.empty()) {
      ++book.sheets.back().ExtraSheets;
      book.job_cuts.Add(book.sheets.back().cuts, 1);
    } else {
      ViewedSheet sheet;
      // Counts records, not patterns: after A, A the sheet of B is number 3.
      sheet.SheetNo = static_cast<int>(r) + 1;
      if (found > 0) {
        sheet.SheetLength = job.SheetLength(size);
        sheet.SheetHeight = job.SheetHeight(size);
      } else {
        sheet.stock_known = false;
        Extent(record, sheet.SheetLength, sheet.SheetHeight);
      }
      sheet.SheetEfficiency = efficiency;
      sheet.layout = record;
      sheet.cuts = CutSequenceOf(record, CutFrame{sheet.SheetLength, sheet.SheetHeight,
                                                  found > 0 ? edge_trim : 0, book.kerf});
      book.job_cuts.Add(sheet.cuts, 1);
      book.sheets.push_back(sheet);
    }
    ++summary.SheetNo;
    summary.EfficiencySum += efficiency;
    summary.SheetEfficiency = efficiency;
    summary.CostBySheets += cost * sheet_area;
    summary.CostByPieces += cost * piece_area;
    const int used = record.UsedSlots();
    for (int n = 1; n <= used; ++n) {
      const int no = record.PieceNo(n);
      // Stops at 0, so pieces placed beyond the job's quantity don't offset others still missing.
      if (no >= 1 && no <= kRunPieceSizes && pieces[no].Qty > 0) --pieces[no].Qty;
    }
  }
  for (int i = 1; i <= kRunPieceSizes; ++i)
    if (pieces[i].Length > 0 && pieces[i].Height > 0)
      summary.PiecesLeft += pieces[i].Qty;
    else
      pieces[i].Qty = 0;
  // Points at a local table, so the summary lines must be made before this function returns.
  summary.Pieces = &pieces;
  book.summary_lines = SummaryViewLines(summary, job, fractional);
  return book;
}

}  // namespace pw
