#pragma once

#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// What the part sizes screen does to a job when it closes; the cut-list
// import does the same so an imported job reads as if typed in.

// Puts the longer side of stock size 1 first.
void NormaliseSheet(JobData& job);

// Puts the longer side of every stock size 1..6 first.
void NormaliseSheets(JobData& job);

// Orders piece sizes 1..48 by decreasing area with a selection sort: sizes
// with no quantity or no area go behind, equal areas keep the order the scan
// finds them in, size 49 stays where it is. The details of each size, when
// given, go where the size goes.
void OrderPiecesByArea(JobData& job, PieceDetails* details = nullptr);

}  // namespace pw
