#pragma once

#include <vector>

#include "screens/sheet_view_book.h"
#include "records/records.h"

namespace pw {

// The sheet view of placement records read back (the last run's BF.lbl, or
// a retrieved job's copy of it), without laying anything out again.
// Records in a row that are alike make one pattern. The records do not say
// which stock size they were cut from: as a run takes the sizes in order,
// each is given the first size, from the previous record's on, that holds
// all its pieces; when no size does, the sheet is drawn as far as its pieces
// reach, without a stock size or efficiency. The summary counts what the records hold: a piece size
// not placed as often as the job asks is listed with what is missing. The
// cuts of each sheet are worked out with `edge_trim` on its stock size (on
// the pieces' reach, untrimmed, when it has none).
SheetViewBook BookFromPlacements(const std::vector<PlacementRecord>& records, const JobData& job,
                                 bool fractional, double edge_trim = 0);

}  // namespace pw
