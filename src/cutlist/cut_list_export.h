#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/piece_details.h"
#include "records/records.h"

namespace pw::cutlist {

// The job's pieces, stock and settings as a cut list that ImportCutList
// reads back to the same job and other tools read as a list of pieces:
// UTF-8 with a byte order mark (so spreadsheets take it as UTF-8),
// `separator` between fields, LF line ends. A header of plain names
// (Length, Width, Quantity, Description, then Kind and Value), a row for
// every piece size with a quantity or with both sides (quantity 0: a size
// kept but not cut this time), then the stock sizes with any size or count
// in order, then the kerf, cost and basis. A cell that begins like a
// formula is written in its neutral form (see CsvField). A job with piece
// details has six columns more: Grain ("yes" for a piece that keeps its
// direction), the bands of Edge L1, L2, W1 and W2, and Part Code.
struct CutListExport {
  std::string text;
  std::vector<std::string> warnings;  // what a later import will refuse
};

// nullopt, with the reason in `error`, when the job holds a cost basis that
// is neither of the two.
std::optional<CutListExport> ExportCutList(const JobData& job, char separator, std::string& error,
                                           const PieceDetails* details = nullptr);

}  // namespace pw::cutlist
