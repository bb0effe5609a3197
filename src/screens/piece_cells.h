#pragma once

#include <cstdint>

#include "records/records.h"

namespace pw {

// The status-line prompts of a piece size's four fields, column 0..3:
// length, height, quantity, description.
extern const char* const kPieceCellPrompts[4];

// Sets up and runs the editor of column 0..3 of piece size `piece`, width
// cells wide, with quantities of 0 to most_pieces; an edited value goes into
// the job. Enter Part Sizes and All Part Sizes edit their pieces alike.
void EditPieceCell(JobData& job, int piece, int column, int width, std::int16_t most_pieces);

}  // namespace pw
