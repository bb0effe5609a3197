#pragma once

#include <cstdint>

#include "records/piece_details.h"
#include "records/records.h"
#include "screens/entry_form_loop.h"

namespace pw {

inline constexpr int kPieceDetailsColumns = 6;
inline constexpr int kPieceDetailsFields = kPieceDetailsColumns * PieceDetails::kPieces;

// Grain and Edges: the details of piece sizes 1 to 48 in a table over
// "DETAILS.PIC" that scrolls as All Part Sizes does, each row showing its
// size (from `job`) beside whether it keeps its direction (Yes/No), the
// bands of its edges L1, L2, W1 and W2 (upper case, blank for none) and its
// part code. Starts on row `first_row`. Returns whether a field changed; a
// missing picture changes nothing.
bool EditPieceDetails(const JobData& job, PieceDetails& details, int first_row);

// Where field 1..288 lies: its body line in the scrolling table and column.
FieldPlace PieceDetailsFieldPlace(int field);

}  // namespace pw
